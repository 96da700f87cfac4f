#include "platform/widgets/raster_item.h"

#include "platform/scene/display.h"

#include <QQuickWindow>
#include <QSGImageNode>

namespace Platform {
namespace {

struct SharedTexture {
    QSGTexture* Texture = nullptr;
    int Users = 0;
};

/// By window and image: the keys of a keyboard or the cells of a board show one picture at one size, which the
/// window would otherwise upload once for each.
std::map<std::pair<QQuickWindow*, qint64>, SharedTexture> textures;

/// Holds its item's texture, shared with the items that show the same image, while the item's node lives.
class TextureUser final : public QSGNode {
public:
    TextureUser(QQuickWindow* window, const QImage& image) : key_(window, image.cacheKey())
    {
        SharedTexture& shared = textures[key_];
        if (!shared.Texture)
            shared.Texture = window->createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas);
        ++shared.Users;
    }

    ~TextureUser() override
    {
        const auto found = textures.find(key_);
        if (--found->second.Users == 0) {
            delete found->second.Texture;
            textures.erase(found);
        }
    }

    QSGTexture* Texture() const { return textures.at(key_).Texture; }

private:
    std::pair<QQuickWindow*, qint64> key_;
};

/// Small things rarely sit on whole pixels and are often scaled up by an animation, so they get pixels to spare.
double Oversampling(QSizeF pixels)
{
    return pixels.width() * pixels.height() < 300 * 300 ? 2 : 1;
}

} // namespace

int RasterItem::TextureCount()
{
    return static_cast<int>(textures.size());
}

RasterItem::RasterItem(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    connect(Display::Instance(), &Display::pixelsPerUnitChanged, this, &QQuickItem::update);
}

void RasterItem::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged)
        update();
}

void RasterItem::geometryChange(const QRectF& now, const QRectF& before)
{
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size())
        update();
}

QSGNode* RasterItem::updatePaintNode(QSGNode* node, UpdatePaintNodeData*)
{
    delete node;
    if (!isVisible())
        return nullptr;
    const double pixelsPerUnit = Display::Instance()->PixelsPerUnit();
    const Raster raster = Draw(pixelsPerUnit * Oversampling(size() * pixelsPerUnit));
    if (raster.Image.isNull())
        return nullptr;

    auto* user = new TextureUser(window(), raster.Image);
    QSGImageNode* image = window()->createImageNode();
    image->setTexture(user->Texture());
    image->setFiltering(QSGTexture::Linear);
    image->setSourceRect(raster.Image.rect());
    image->setRect(raster.Rect);
    user->appendChildNode(image);
    return user;
}

} // namespace Platform
