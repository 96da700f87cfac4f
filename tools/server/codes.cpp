#include "server/codes.h"

#include <QByteArray>

namespace Server {

std::string NewCode(QRandomGenerator& random, const Json& taken)
{
    // Without the characters that are mistaken for each other: 0 and O, 1 and I, 5 and S.
    constexpr std::string_view Alphabet = "2346789ABCDEFGHJKLMNPQRTUVWXYZ";
    std::string code(6, ' ');
    do {
        for (char& character : code)
            character = Alphabet[random.bounded(quint32{Alphabet.size()})];
    } while (taken.contains(code));
    return code;
}

std::string UpperCase(const std::string& code)
{
    return QByteArray::fromStdString(code).toUpper().toStdString();
}

} // namespace Server
