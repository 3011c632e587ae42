/*
 * Reads comma-separated text into rows of strings, looks up cells and writes the table back. Text
 * is cut into lines first and each line into fields after that, so quotes protect commas but not
 * line breaks. Loading appends, so the header of a second table becomes an ordinary row and row 0
 * goes on naming the columns. Lookups answer a missing cell with an empty text or the caller's
 * default instead of throwing.
 */
#include "foundation/config/CSVSheet.h"

#include <algorithm>
#include <fstream>

#include "engine/core/Error.h"
#include "engine/core/Resources.h"
#include "foundation/util/NumberText.h"

namespace {

constexpr char FIELD_DELIMITER = ',';
constexpr char TEXT_DELIMITER = '"';

/// Splits at CR LF, LF and CR alike. A final line break gives a last, empty line.
std::vector<std::string> SplitLines(std::string_view text) {
    // Starts with one line, so the result is never empty and `Load` may look at its last line.
    std::vector<std::string> lines(1);
    for (size_t i = 0; i < text.size(); ++i) {
        // Steps over the CR, so that the pair counts as one break.
        if (text.substr(i, 2) == "\r\n") ++i;
        if (text[i] == '\r' || text[i] == '\n') {
            lines.emplace_back();
        } else {
            lines.back() += text[i];
        }
    }
    return lines;
}

std::string Unquote(std::string_view field) {
    // The size check keeps a lone quote from counting as both the opening and the closing one.
    if (field.size() >= 2 && field.front() == TEXT_DELIMITER && field.back() == TEXT_DELIMITER) {
        field = field.substr(1, field.size() - 2);
    }
    std::string text;
    for (size_t i = 0; i < field.size(); ++i) {
        text += field[i];
        // Keeps one of two adjacent quotes, the reverse of `Quote`: a""b becomes a"b.
        if (field[i] == TEXT_DELIMITER && i + 1 < field.size() && field[i + 1] == TEXT_DELIMITER) ++i;
    }
    return text;
}

std::string Quote(std::string_view field) {
    if (field.empty()) return {};
    std::string text(1, TEXT_DELIMITER);
    for (const char letter : field) text.append(letter == TEXT_DELIMITER ? 2 : 1, letter);
    return text + TEXT_DELIMITER;
}

std::vector<std::string> SplitFields(std::string_view line) {
    std::vector<std::string> fields;
    bool insideQuotes = false;
    size_t start = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        // A doubled quote flips the state twice and so leaves it unchanged: "a,""b""",c is split
        // only before the c.
        if (line[i] == TEXT_DELIMITER) insideQuotes = !insideQuotes;
        if (line[i] == FIELD_DELIMITER && !insideQuotes) {
            fields.push_back(Unquote(line.substr(start, i - start)));
            start = i + 1;
        }
    }
    // The last field has no comma after it. An empty line thus gives one empty field, and a line
    // that ends in a comma an empty last one.
    fields.push_back(Unquote(line.substr(start)));
    return fields;
}

}  // namespace

void CSVSheet::LoadResource(std::string_view filename) {
    const std::optional<std::string> text = engine::Resources::ReadText(fmt::format("{}.csv", filename));
    if (!text) throw engine::Error("the table {}.csv is missing from the resources", filename);
    LoadContent(SplitLines(*text));
}

void CSVSheet::Load(const std::filesystem::path& filename) {
    const std::optional<std::string> text = engine::ReadTextFile(filename);
    if (!text) throw engine::Error("cannot open the table {}", filename.string());
    std::vector<std::string> lines = SplitLines(*text);
    // `Save` ends the last row with a line break, which would come back as an extra row.
    if (lines.back().empty()) lines.pop_back();
    LoadContent(lines);
}

void CSVSheet::LoadContent(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) m_data.push_back(SplitFields(line));
}

void CSVSheet::Save(const std::filesystem::path& filename) const {
    std::ofstream file(filename);
    for (const std::vector<std::string>& row : m_data) {
        for (size_t col = 0; col < row.size(); ++col) {
            file << Quote(row[col]) << (col + 1 < row.size() ? FIELD_DELIMITER : '\n');
        }
    }
    // One check covers opening and writing, since a stream that has failed stays failed.
    if (!file.flush()) throw engine::Error("cannot write the table {}", filename.string());
}

std::string CSVSheet::GetValue(int row, int col) const {
    // The column is checked against this very row, as rows may be shorter than the header.
    if (row < 0 || row >= NumberRow() || col < 0 || col >= std::ssize(m_data[row])) return {};
    return m_data[row][col];
}

std::string CSVSheet::GetValue(int row, std::string_view colName) const {
    if (m_data.empty()) return {};
    const std::vector<std::string>& header = m_data.front();
    // Of two columns with the same name the first is used.
    const auto column = std::ranges::find(header, colName);
    return column == header.end() ? std::string() : GetValue(row, static_cast<int>(column - header.begin()));
}

int CSVSheet::GetValueInt(int row, std::string_view colName, int defaultVal) const {
    return ParseInt(GetValue(row, colName)).value_or(defaultVal);
}

float CSVSheet::GetValueFloat(int row, std::string_view colName, float defaultVal) const {
    return ParseFloat(GetValue(row, colName)).value_or(defaultVal);
}
