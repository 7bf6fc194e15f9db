// The check a printed PDF file passes before it replaces its target: a whole
// file passes, a file cut anywhere or missing a piece fails.
#include "core/pdf_file_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using core::PdfIncompleteReason;

// A small PDF file as a writer leaves it, its cross-reference table pointing
// at each object.
std::string WholePdf() {
    const std::vector<std::string> objects = {
        "<<\n/Type /Catalog\n/Pages 2 0 R\n>>",
        "<<\n/Type /Pages\n/Kids [3 0 R]\n/Count 1\n>>",
        "<<\n/Type /Page\n/Parent 2 0 R\n/MediaBox [0 0 595 842]\n/Contents 4 0 R\n>>",
        "<<\n/Length 44\n>>\nstream\nBT /F1 12 Tf 72 720 Td (Page: 1 of 1) Tj ET\nendstream",
    };
    // The header line is followed by a comment line of non-ASCII bytes, as PDF writers put there.
    std::string pdf = "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n";
    std::vector<size_t> offsets;
    for (size_t i = 0; i < objects.size(); ++i) {
        // Each offset is taken before "N 0 obj" is appended, so each table entry points at its own
        // object.
        offsets.push_back(pdf.size());
        pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const size_t table = pdf.size();
    // The count is one more than the objects, for the free entry 0 written next.
    pdf += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (size_t offset : offsets) {
        std::string digits = std::to_string(offset);
        // Offsets are padded to ten digits, so every entry is 20 bytes, as the cross-reference
        // format requires.
        pdf += std::string(10 - digits.size(), '0') + digits + " 00000 n \n";
    }
    pdf +=
        "trailer\n<<\n/Size 5\n/Root 1 0 R\n>>\nstartxref\n" + std::to_string(table) + "\n%%EOF\n";
    return pdf;
}

TEST(PdfFileCheck, AWholeFilePasses) {
    const std::string pdf = WholePdf();
    EXPECT_EQ(PdfIncompleteReason(pdf), "");
    // A file whose last line end was never written still passes.
    EXPECT_EQ(PdfIncompleteReason(pdf.substr(0, pdf.size() - 1)), "");  // no last line end
}

// Every cut short of the end-of-file marker fails: a full disk stops a file
// at any byte.
TEST(PdfFileCheck, EveryCutFails) {
    const std::string pdf = WholePdf();
    // The length up to and including %%EOF. Every shorter prefix, down to the empty string, must
    // be reported incomplete.
    const size_t whole = pdf.rfind("%%EOF") + 5;
    for (size_t length = 0; length < whole; ++length)
        EXPECT_NE(PdfIncompleteReason(pdf.substr(0, length)), "") << "cut at " << length;
}

struct Damage {
    const char* name;
    std::string (*apply)(std::string);
};

const Damage kDamages[] = {
    {"a piece missing in the middle",
     [](std::string pdf) { return pdf.erase(pdf.find("2 0 obj") + 3, 16); }},
    {"a piece missing at the start", [](std::string pdf) { return pdf.erase(9, 30); }},
    {"a block of zeros over an object",
     [](std::string pdf) { return pdf.replace(pdf.find("3 0 obj"), 12, std::string(12, '\0')); }},
    {"no header", [](std::string pdf) { return pdf.substr(9); }},
    {"junk after the end", [](std::string pdf) { return pdf + "garbage"; }},
    {"startxref past the table",
     [](std::string pdf) {
         const size_t at = pdf.find("startxref\n") + 10;
         // Replaces the offset digits after startxref with an offset far past the end of the file.
         return pdf.replace(at, pdf.find('\n', at) - at, "99999");
     }},
    {"startxref not a number",
     [](std::string pdf) {
         const size_t at = pdf.find("startxref\n") + 10;
         return pdf.replace(at, 1, "x");
     }},
    {"a table entry pointing past the objects",
     [](std::string pdf) { return pdf.replace(pdf.find(" 00000 n") - 10, 10, "0000099999"); }},
    {"a table count larger than the file",
     [](std::string pdf) { return pdf.replace(pdf.find("xref\n0 5"), 8, "xref\n0 99999999999"); }},
};

class PdfFileDamage : public testing::TestWithParam<Damage> {};

TEST_P(PdfFileDamage, Fails) {
    EXPECT_NE(PdfIncompleteReason(GetParam().apply(WholePdf())), "") << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Damages, PdfFileDamage, testing::ValuesIn(kDamages),
                         [](const testing::TestParamInfo<Damage>& info) {
                             std::string name;
                             // Parameter names may only hold letters, digits and underscores, so
                             // every other character becomes '_'.
                             for (const char* c = info.param.name; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

}  // namespace
