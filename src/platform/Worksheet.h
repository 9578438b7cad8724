#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// One worksheet of a shared online spreadsheet, whose first row names its columns.
class Worksheet {
public:
    using Row = std::vector<std::string>;
    /// Gets the worksheet, or none and the reason.
    using Callback = std::function<void(const std::optional<Worksheet>& worksheet, const std::string& error)>;

    /// Fetches "<service>/<document>/<sheet>.csv". The callback runs on the main thread in a later frame.
    static void Read(std::string_view service, std::string_view documentId, std::string_view sheetName,
                     Callback onDone);
    static Worksheet FromCsv(std::string_view text);

    const std::vector<Row>& Rows() const { return rows; }
    /// Empty for a column that has no header.
    std::string ColumnName(std::size_t column) const;
    /// The cells of a column, header first, down to its last filled one; empty when there is no such column.
    std::vector<std::string> Column(std::string_view name) const;

private:
    std::vector<Row> rows;
};

}  // namespace platform
