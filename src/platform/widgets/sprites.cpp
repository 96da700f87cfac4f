/*
 * Turns a sprite's name into a size or pixels. Names under "frame/" are looked up in memory, those
 * under "kept/" among the pictures given to `Keep`, and others in the resources, as drawings or
 * bitmaps. `Keep` and `Frame` make a name that changes with the picture and drop the key's former
 * one, so an old name finds nothing. `Render` relies on that when it caches by name and size.
 */
#include "platform/widgets/sprites.h"

#include "platform/data/resources.h"

#include <QCache>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryFile>

namespace Platform::Sprites {
namespace {

/// Icons come many times and again; a large picture is drawn for one item, whose texture already holds it.
constexpr qsizetype CacheBytes = 4 << 20;
// In bytes, at four to a pixel: 256 by 256 pixels just fit.
constexpr qsizetype LargestCached = 256 << 10;

/// A kept picture is seldom shown and never given up, so its pixels wait in a file whenever one can be written.
class KeptPicture {
public:
    // The fixed format has four bytes to a pixel and no padding between rows, so `Read` can
    // rebuild the image from the size alone.
    explicit KeptPicture(const QImage& image)
        : size_(image.size()), unwritten_(image.convertToFormat(QImage::Format_ARGB32_Premultiplied))
    {
        const qsizetype bytes = unwritten_.sizeInBytes();
        // The pixels leave memory only after every byte is written and flushed. If a step fails
        // they stay, and `Read` returns them from there.
        if (file_.open() && file_.write(reinterpret_cast<const char*>(unwritten_.constBits()), bytes) == bytes &&
            file_.flush())
            unwritten_ = {};
    }

    QSize Size() const { return size_; }

    QImage Read()
    {
        if (!unwritten_.isNull())
            return unwritten_;
        QImage image(size_, QImage::Format_ARGB32_Premultiplied);
        const qsizetype bytes = image.sizeInBytes();
        // A failed or short read gives a null image, not one with stray pixels.
        return file_.seek(0) && file_.read(reinterpret_cast<char*>(image.bits()), bytes) == bytes ? image
                                                                                                  : QImage();
    }

private:
    QSize size_;
    QImage unwritten_;
    QTemporaryFile file_;
};

// Entries are built in place, as a temporary file can be neither copied nor moved. Erasing one
// removes its file.
std::map<Sprite, KeptPicture> kept;
/// By key, the one frame that each shows now.
QHash<QString, std::pair<Sprite, QImage>> frames;
// Filled for resources only; kept pictures and frames know their own size.
QHash<Sprite, QSizeF> naturalSizes;

const QImage* FrameOf(const Sprite& sprite)
{
    if (!sprite.startsWith("frame/"))
        return nullptr;
    // "frame/intro#7" is cut to "frame/intro", under which `Frame` put it. The whole name must
    // then match, so #6 finds nothing once #7 is there.
    const auto found = frames.constFind(sprite.section('#', 0, 0));
    return found != frames.cend() && found->first == sprite ? &found->second : nullptr;
}

QImage Bitmap(const Sprite& sprite)
{
    return kept.contains(sprite) ? kept.at(sprite).Read()
                                 : QImage::fromData(Resources::Bytes(sprite).value_or(QByteArray()));
}

bool IsDrawing(const Sprite& sprite)
{
    return Resources::FileOf(sprite).endsWith(".svg");
}

QImage Draw(const Sprite& sprite, QSize pixels)
{
    if (!IsDrawing(sprite))
        return Bitmap(sprite).scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    // A new image's memory is not initialised, and a drawing need not cover all of it.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QSvgRenderer(Resources::Bytes(sprite).value_or(QByteArray())).render(&painter);
    return image;
}

} // namespace

Sprite Keep(const QString& key, const QImage& image)
{
    // The name changes with the picture, so that nothing shows or caches the old one under it.
    const QString prefix = "kept/" + key + '#';
    // Made from the pixels: keeping the same picture again gives the same name, and `try_emplace`
    // then writes no second file.
    const Sprite sprite = prefix + QString::number(qHashBits(image.constBits(), image.sizeInBytes()));
    std::erase_if(kept, [&](const auto& entry) { return entry.first.startsWith(prefix) && entry.first != sprite; });
    kept.try_emplace(sprite, image);
    return sprite;
}

Sprite Frame(const QString& key, const QImage& image)
{
    // Counts for all keys together, so each frame has a new name even when its pixels are
    // unchanged, and a property that holds the name sees a change.
    static quint64 shown = 0;
    const QString prefix = "frame/" + key;
    const Sprite sprite = prefix + '#' + QString::number(++shown);
    frames.insert(prefix, {sprite, image});
    return sprite;
}

QSizeF NaturalSize(const Sprite& sprite)
{
    if (const QImage* frame = FrameOf(sprite))
        return frame->size();
    if (sprite.startsWith("kept/"))
        return kept.contains(sprite) ? kept.at(sprite).Size() : QSize();
    if (!Resources::Exists(sprite))
        return {};
    // Finding the size means parsing or decoding the whole file, so it is done once for each name.
    if (!naturalSizes.contains(sprite)) {
        naturalSizes.insert(sprite,
                            IsDrawing(sprite)
                                ? QSvgRenderer(Resources::Bytes(sprite).value_or(QByteArray())).viewBoxF().size()
                                : QSizeF(Bitmap(sprite).size()));
    }
    return naturalSizes.value(sprite);
}

QImage Render(const Sprite& sprite, QSize pixels)
{
    // An unknown name has an invalid size, which counts as empty, and stops here.
    if (pixels.isEmpty() || NaturalSize(sprite).isEmpty())
        return {};
    // Leaves before the cache, where pictures shown for a moment would push out the icons.
    if (const QImage* frame = FrameOf(sprite))
        return frame->scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    static QCache<QString, QImage> cache(CacheBytes);
    const QString key = QString("%1 %2 ").arg(pixels.width()).arg(pixels.height()) + sprite;
    if (const QImage* cached = cache.object(key))
        return *cached;
    QImage image = Draw(sprite, pixels);
    if (image.sizeInBytes() <= LargestCached)
        cache.insert(key, new QImage(image), image.sizeInBytes());
    return image;
}

} // namespace Platform::Sprites
