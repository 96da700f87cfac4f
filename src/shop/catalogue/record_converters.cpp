/*
 * Fills one JSON record from another by member name. `CopyByName` finds the matching member and
 * `ConvertLike` fits the value to the type already there, with null as the sign of failure.
 */
#include "shop/catalogue/record_converters.h"

#include "platform/device/log.h"

namespace Game::Payment::SKULoader {
namespace {

/// Null when `value` cannot become a value like `model`.
Json ConvertLike(const Json& model, const Json& value)
{
    // A text member takes numbers and booleans too, as text.
    if (model.is_string() && value.is_primitive() && !value.is_null())
        return value.get<QString>();
    // Text is parsed first, so "12" can fill a number. Whole and fractional numbers have different
    // JSON types, hence the separate test for numbers below.
    const Json read = value.is_string() ? ParseJson(value.get<QString>()).value_or(Json()) : value;
    return read.type() == model.type() || (read.is_number() && model.is_number()) ? read : Json();
}

} // namespace

Json CopyByName(const Json& source, Json target)
{
    for (const auto& member : source.items()) {
        const QString name = QString::fromStdString(member.key());
        bool copied = false;
        for (auto& slot : target.items()) {
            if (name.compare(QString::fromStdString(slot.key()), Qt::CaseInsensitive) != 0)
                continue;
            const Json converted = ConvertLike(slot.value(), member.value());
            // A null in `source` also counts as no fit, so the target keeps its own value.
            copied = !converted.is_null();
            if (copied)
                slot.value() = converted;
        }
        if (!copied)
            Platform::Log::Warning("The member " + name + " has no match, or its value does not fit");
    }
    return target;
}

} // namespace Game::Payment::SKULoader
