/*
 * Turns arbitrary bytes into JSON values. JsonString walks the text once, copying well-formed
 * UTF-8 sequences whole, escaping what needs it and replacing stray bytes. JsonNumberOrString lets
 * short plain decimals through unquoted and hands everything else to JsonString.
 */
#include "cli/JsonText.h"

#include <algorithm>

namespace radix::cli {

namespace {

// The largest 15-digit number, 999999999999999, is below 2^53, so a double holds it exactly.
constexpr std::size_t LongestJsonNumber = 15;

// The length of the well-formed UTF-8 sequence at the start of text, or 0.
std::size_t Utf8SequenceLength(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    // The text must not be empty, as its first byte is read without a length check.
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // Leads 0xC0 and 0xC1 are left out because they could only begin overlong forms; 0x80 to 0xBF
    // never begin a sequence.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;  // no overlong form
        high = lead == 0xED ? 0x9F : 0xBF; // no surrogate
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF; // nothing beyond U+10FFFF
    } else {
        return 0;
    }
    // The length is tested before the second byte is read. Only that byte has a range narrowed by
    // the lead.
    if (text.size() < length || byte(1) < low || byte(1) > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF) {
            return 0;
        }
    }
    return length;
}

} // namespace

std::string JsonString(std::string_view text) {
    static constexpr char Hex[] = "0123456789abcdef";
    std::string json = "\"";
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            const std::size_t length = Utf8SequenceLength(text.substr(i));
            json += length == 0 ? std::string_view("\\ufffd") : text.substr(i, length);
            // A bad sequence advances by one byte only, so the scan always moves on and loses no
            // good text: E2 82 41 gives two replacements and then 'A'.
            i += std::max<std::size_t>(length, 1);
            continue;
        }
        if (c == '"' || c == '\\') {
            json += '\\';
            json += static_cast<char>(c);
        } else if (c == '\n') {
            json += "\\n";
        } else if (c < 0x20 || c == 0x7F) {
            json += "\\u00";
            json += Hex[c >> 4];
            json += Hex[c & 15];
        } else {
            json += static_cast<char>(c);
        }
        ++i;
    }
    return json + "\"";
}

std::string JsonNumberOrString(std::string_view text) {
    const bool digitsOnly = !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return c >= '0' && c <= '9';
    });
    // JSON allows no leading zero, so "007" is quoted while "0" stays a number.
    if (digitsOnly && text.size() <= LongestJsonNumber && (text[0] != '0' || text.size() == 1)) {
        return std::string(text);
    }
    return JsonString(text);
}

} // namespace radix::cli
