#pragma once

// The pages of the user manual in docs/manual, read as text.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace manual {

inline std::filesystem::path Folder() { return std::filesystem::path(MANUAL_DIR); }

// The file names of every page (*.html), sorted.
inline std::vector<std::string> PageNames() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(Folder()))
        if (entry.is_regular_file() && entry.path().extension() == ".html")
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The whole text of a file of the manual; empty when it cannot be read.
inline std::string ReadText(const std::string& name) {
    std::ifstream file(Folder() / name, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The number of times `needle` occurs in `text`.
inline int CountOf(const std::string& text, const std::string& needle) {
    int count = 0;
    for (auto at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1))
        ++count;
    return count;
}

// `text` with the character references an HTML text may use put back as
// the characters they stand for.
inline std::string Unescaped(std::string text) {
    static const std::pair<const char*, const char*> kReferences[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&amp;", "&"}};
    for (const auto& [reference, character] : kReferences) {
        const std::string from(reference);
        for (auto at = text.find(from); at != std::string::npos;
             at = text.find(from, at + std::string(character).size()))
            text.replace(at, from.size(), character);
    }
    return text;
}

}  // namespace manual
