// Texts on the boundary to files and the clipboard.
//
// The program holds every text as UTF-8. Files and clipboard data hold Windows-1252 bytes; the
// conversion happens only where bytes enter or leave. Every byte of 1252 has a character (the five
// bytes 1252 leaves undefined map to the control characters of the same number), so any text read
// from a file is written back byte for byte. A character 1252 cannot hold is written as '?', as is
// every byte of malformed UTF-8.
#pragma once

#include <string>
#include <string_view>

std::string Utf8From1252(std::string_view bytes);
// Code points as UTF-8.
std::string Utf8FromCodePoints(std::u32string_view codePoints);
std::string Utf8To1252(std::string_view utf8);
// The first character of the text that Windows-1252 cannot hold (as UTF-8), or an empty text when
// every character has its byte. Malformed UTF-8 counts as such a character.
std::string FirstCharacterOutside1252(std::string_view utf8);
// Decodes UTF-16LE bytes (an odd last byte is ignored) into UTF-8; bad surrogates become U+FFFD.
std::string Utf8FromUtf16Le(std::string_view bytes);

// Whether two UTF-8 texts are the same but for the case of their Latin letters (A-Z and the
// accented letters of Latin-1, such as Æ, Ø and Å).
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// The number of characters of a UTF-8 text.
int CharacterCount(std::string_view utf8);
// The text cut to at most `count` characters, never inside a UTF-8 sequence.
std::string CutToCharacters(std::string utf8, std::size_t count);
