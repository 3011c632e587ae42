#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// A comma-separated table in memory. Row 0 names the columns; rows may differ in length.
///
/// Column names are case-sensitive, fields are not trimmed, and a field cannot hold a line break.
class CSVSheet {
public:
    /// Appends the rows of the resource `filename` (no extension). Throws, naming the table, when there is none.
    void LoadResource(std::string_view filename);
    /// Appends the rows of a file. Throws when it cannot be opened.
    void Load(const std::filesystem::path& filename);
    /// Appends one row for each line.
    void LoadContent(const std::vector<std::string>& lines);
    /// Writes the table with every non-empty field quoted. Throws when the file cannot be written.
    void Save(const std::filesystem::path& filename) const;

    /// Appends a row that holds the text form of each value.
    template <class... Values>
    void AddRow(const Values&... values) {
        m_data.push_back({fmt::to_string(values)...});
    }

    /// The number of rows, header included. A table that ends in a line break has a last row of one empty field.
    int NumberRow() const { return static_cast<int>(m_data.size()); }

    /// The text of a cell; empty when there is no such cell.
    std::string GetValue(int row, int col) const;
    std::string GetValue(int row, std::string_view colName) const;

    /// The number that the whole cell spells, else `defaultVal`.
    int GetValueInt(int row, std::string_view colName, int defaultVal = 0) const;
    float GetValueFloat(int row, std::string_view colName, float defaultVal = 0) const;

private:
    std::vector<std::vector<std::string>> m_data;
};
