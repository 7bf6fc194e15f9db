// The manual's pages as a whole: every local link and anchor leads
// somewhere, every picture is one the build makes and has a text for those
// who cannot see it, every page has its one heading, the one stylesheet and
// a way back to the contents, and every section the program opens exists.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "manual_pages.h"

namespace {

// The pages the program and the contents rely on, with the sections each
// must have (the program's Help and F1 open them by these names).
const std::map<std::string, std::vector<std::string>> kRequiredSections = {
    {"index.html", {}},
    {"getting-started.html", {"window", "pages", "view-menu"}},
    {"compound-interest.html", {"what-it-computes", "fields", "formula", "example", "messages"}},
    {"mortgage.html", {"what-it-computes", "fields", "formula", "example", "messages"}},
    {"credit-card.html", {"what-it-computes", "fields", "formula", "example", "messages"}},
    {"result-table.html", {"columns", "printing", "export", "spreadsheets"}},
    {"balance-chart.html",
     {"opening", "lines", "zoom", "read-out", "totals", "pins", "schedule", "export-schedule",
      "print", "save-picture"}},
    {"keyboard.html", {"tab-order", "access-keys", "shortcuts"}},
    {"regional-formats.html", {}},
    {"window-frame.html", {"drag", "snap", "minimise", "close"}},
};

// The pictures the build makes from the real windows; no other may be used.
const std::set<std::string> kPictures = {"images/main-window.png", "images/mortgage-table.png",
                                         "images/balance-chart.png", "images/schedule.png"};

// Collects one capture group from every match, in text order, keeping duplicates so callers can
// count them. Group 0 gives the whole match, which the tag checks use to get each full tag.
std::vector<std::string> AllMatches(const std::string& text, const std::regex& pattern,
                                    int group = 1) {
    std::vector<std::string> found;
    for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it)
        found.push_back((*it)[group].str());
    return found;
}

// The value of attribute `name` in the tag `tag`; "" when it has none.
std::string Attribute(const std::string& tag, const std::string& name) {
    std::smatch match;
    // The pattern needs whitespace before the name and a double-quoted value. So "src" does not
    // match inside "data-src", single-quoted or unquoted values are not found, and only the first
    // match counts.
    if (std::regex_search(tag, match, std::regex("\\s" + name + "=\"([^\"]*)\"")))
        return match[1].str();
    return {};
}

bool HasAttribute(const std::string& tag, const std::string& name) {
    // True even for an empty value such as id="", which the id index built in SetUp leaves out.
    return std::regex_search(tag, std::regex("\\s" + name + "=\""));
}

class ManualPages : public ::testing::Test {
protected:
    // Every test gets a fresh read of all pages and their ids. Tests look ids up with ids_[page],
    // which adds an empty set for an unknown page rather than failing.
    void SetUp() override {
        for (const std::string& name : manual::PageNames()) pages_[name] = manual::ReadText(name);
        for (const auto& [name, html] : pages_) {
            // [^"]+ skips empty ids, and the set merges repeats; the duplicate-id test relies on
            // that merging.
            const std::vector<std::string> found =
                AllMatches(html, std::regex(R"re(\sid="([^"]+)")re"));
            ids_[name] = std::set<std::string>(found.begin(), found.end());
        }
    }

    // Keys are bare file names such as "mortgage.html", the same form local links use.
    std::map<std::string, std::string> pages_;
    std::map<std::string, std::set<std::string>> ids_;
};

TEST_F(ManualPages, EveryRequiredPageAndSectionExists) {
    for (const auto& [page, sections] : kRequiredSections) {
        // ASSERT ends the test at the first missing page, so the sections of pages after it go
        // unchecked.
        ASSERT_TRUE(pages_.count(page)) << page << " is missing";
        for (const std::string& id : sections)
            EXPECT_TRUE(ids_[page].count(id)) << page << " has no section #" << id;
    }
}

TEST_F(ManualPages, EveryLocalLinkLeadsToAPageAndAnchorThatExist) {
    const std::regex href(R"re(\shref="([^"]*)")re");
    for (const auto& [page, html] : pages_) {
        for (const std::string& target : AllMatches(html, href)) {
            // Only these three prefixes count as outside links; any other target, including a path
            // with folders, must name a page key.
            if (target.rfind("http://", 0) == 0 || target.rfind("https://", 0) == 0 ||
                target.rfind("mailto:", 0) == 0)
                continue;
            // The stylesheet is not a page; its link is checked in the heading test.
            if (target == "manual.css") continue;
            // The target is split at the first '#'. "mortgage.html#formula" gives file
            // "mortgage.html" and anchor "formula"; "#fields" has an empty file, so it resolves to
            // the linking page itself.
            const auto hash = target.find('#');
            const std::string file = hash == std::string::npos ? target : target.substr(0, hash);
            const std::string anchor = hash == std::string::npos ? "" : target.substr(hash + 1);
            const std::string to = file.empty() ? page : file;
            if (!pages_.count(to)) {
                ADD_FAILURE() << page << " links to " << target << ", which is no page";
                continue;
            }
            // A bare trailing '#' gives an empty anchor, which fails because the id index never
            // holds an empty id.
            if (hash != std::string::npos) {
                EXPECT_TRUE(ids_[to].count(anchor))
                    << page << " links to " << target << ", but " << to << " has no #" << anchor;
            }
        }
    }
}

TEST_F(ManualPages, PicturesAreTheBuildsOwnAndSayWhatTheyShow) {
    std::set<std::string> used;
    for (const auto& [page, html] : pages_) {
        // \b keeps tags such as "<imgx" out.
        for (const std::string& tag : AllMatches(html, std::regex(R"re(<img\b[^>]*>)re"), 0)) {
            // A missing src gives "", which is not in kPictures and so fails.
            const std::string source = Attribute(tag, "src");
            EXPECT_TRUE(kPictures.count(source))
                << page << " shows " << source << ", which the build does not make";
            used.insert(source);
            const std::string alt = Attribute(tag, "alt");
            // A missing alt, or one holding only whitespace, counts as no text.
            EXPECT_NE(alt.find_first_not_of(" \t\r\n"), std::string::npos)
                << page << ": the picture " << source << " has no text in its alt";
        }
    }
    // Each built picture must appear on at least one page.
    for (const std::string& picture : kPictures)
        EXPECT_TRUE(used.count(picture)) << picture << " is shown on no page";
}

TEST_F(ManualPages, EveryPageHasOneHeadingTheStylesheetAndTheWayBack) {
    const std::regex stylesheet(R"re(<link\b[^>]*\srel="stylesheet"[^>]*>)re");
    for (const auto& [page, html] : pages_) {
        SCOPED_TRACE(page);
        // [\s>] keeps "<h1" from matching longer tag names; "<h1 class=...>" and "<h1>" both
        // count.
        EXPECT_EQ(AllMatches(html, std::regex(R"re(<h1[\s>])re"), 0).size(), 1u);
        const std::vector<std::string> sheets = AllMatches(html, stylesheet, 0);
        // ASSERT, because front() is read on the next line.
        ASSERT_EQ(sheets.size(), 1u) << "one stylesheet link";
        EXPECT_EQ(Attribute(sheets.front(), "href"), "manual.css");
        // Offline and without scripts: no style or script of its own.
        EXPECT_EQ(html.find("<script"), std::string::npos);
        EXPECT_EQ(html.find("<style"), std::string::npos);
        EXPECT_EQ(html.find(" style=\""), std::string::npos);
        // This includes the contents page itself.
        EXPECT_NE(html.find("href=\"index.html\""), std::string::npos) << "no link to the contents";
        EXPECT_NE(html.find("<html lang=\""), std::string::npos);
    }
}

TEST_F(ManualPages, EverySectionHeadingHasAnAnchorOfItsOwn) {
    for (const auto& [page, html] : pages_) {
        // Only h2 and h3 headings need an id.
        for (const std::string& tag : AllMatches(html, std::regex(R"re(<h[23]\b[^>]*>)re"), 0))
            EXPECT_TRUE(HasAttribute(tag, "id")) << page << ": " << tag << " has no id";
        const std::vector<std::string> found =
            AllMatches(html, std::regex(R"re(\sid="([^"]+)")re"));
        // found keeps repeats while ids_ does not: five id matches against four distinct ids means
        // one id is used twice.
        EXPECT_EQ(found.size(), ids_[page].size()) << page << " uses an id twice";
    }
}

TEST_F(ManualPages, TheContentsLinkEveryPage) {
    // operator[] adds an empty contents page if index.html is absent, so every other page then
    // fails the check.
    const std::string& contents = pages_["index.html"];
    for (const auto& [page, html] : pages_) {
        if (page == "index.html") continue;
        EXPECT_NE(contents.find("href=\"" + page + "\""), std::string::npos)
            << "the contents do not link " << page;
    }
}

// The stylesheet reflows at any zoom and follows the desktop's dark
// preference.
TEST(ManualStylesheet, SizesColumnsRelativelyAndHasADarkScheme) {
    const std::string css = manual::ReadText("manual.css");
    // ReadText returns "" when the file cannot be read, so an empty stylesheet ends the test here.
    ASSERT_FALSE(css.empty());
    EXPECT_NE(css.find("@media (prefers-color-scheme: dark)"), std::string::npos);
    EXPECT_NE(css.find("max-width"), std::string::npos);
    // Matches a width, min-width or max-width at the start of the text or after whitespace, ';' or
    // '{', whose value before the next ';' or '}' has a digit followed by px. "max-width: 40em"
    // passes and "width: 600px" fails.
    const std::regex pixelWidth(R"re((^|[\s;{])(min-|max-)?width\s*:[^;}]*\dpx)re");
    EXPECT_FALSE(std::regex_search(css, pixelWidth)) << "a width in pixels";
}

}  // namespace
