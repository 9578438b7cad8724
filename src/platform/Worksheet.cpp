#include "platform/Worksheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "platform/Device.h"
#include "platform/PercentEncoding.h"

namespace platform {

void Worksheet::Read(std::string_view service, std::string_view documentId, std::string_view sheetName,
                     Callback onDone) {
    const std::string url =
        fmt::format("{}/{}/{}.csv", service, PercentEncode(documentId), PercentEncode(sheetName));
    Device::Current().HttpGet(url, [onDone = std::move(onDone)](const HttpResponse& response) {
        onDone(response.Succeeded() ? std::optional(FromCsv(response.body)) : std::nullopt, response.error);
    });
}

Worksheet Worksheet::FromCsv(std::string_view text) {
    Worksheet sheet;
    Row row(1);
    bool quoted = false;
    char previous = 0;
    for (const char character : text) {
        if (character == '"') {
            // Two quotes in a row end the quoting and start it again, and stand for one.
            if (!quoted && previous == '"') row.back() += '"';
            quoted = !quoted;
        } else if (!quoted && character == ',') {
            row.emplace_back();
        } else if (!quoted && character == '\n') {
            sheet.rows.push_back(std::exchange(row, Row(1)));
        } else if (quoted || character != '\r') {
            row.back() += character;
        }
        previous = character;
    }
    if (row != Row(1)) sheet.rows.push_back(std::move(row));
    return sheet;
}

std::string Worksheet::ColumnName(std::size_t column) const {
    return !rows.empty() && column < rows.front().size() ? rows.front()[column] : std::string();
}

std::vector<std::string> Worksheet::Column(std::string_view name) const {
    if (rows.empty()) return {};
    const auto header = std::ranges::find(rows.front(), name);
    if (header == rows.front().end()) return {};
    const auto column = static_cast<std::size_t>(header - rows.front().begin());

    std::vector<std::string> cells;
    cells.reserve(rows.size());
    for (const Row& row : rows) cells.push_back(column < row.size() ? row[column] : std::string());
    while (!cells.empty() && cells.back().empty()) cells.pop_back();
    return cells;
}

}  // namespace platform
