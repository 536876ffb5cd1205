// Object names are stored in Latin-1; terminals speak UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace nt::z3udump {

std::string Latin1ToUtf8(std::string_view latin1);
// The same text in Latin-1; unchanged when it is not UTF-8 or holds characters
// beyond Latin-1.
std::string Utf8ToLatin1(std::string_view utf8);

}  // namespace nt::z3udump
