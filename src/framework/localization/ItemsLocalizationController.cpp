/*
 * Fills a table of keys and English names from a worksheet, looks names up in it and writes it out
 * as JSON. ReadLocalizationFromSheet starts the read, and its callback passes the worksheet to
 * ReturnAndReadAllSpreadSheets, which pairs two columns row by row and appends the pairs through
 * AddLocalization. Lookups search the table from the front, so an earlier entry hides a later one
 * with the same key.
 */
#include "framework/localization/ItemsLocalizationController.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/assets/ComponentRegistration.h"
#include "platform/Worksheet.h"

namespace framework {
namespace {

using platform::Worksheet;

const ComponentRegistration<ItemsLocalizationController> registration;

/// Without the header.
std::vector<std::string> CreateListFromSpreadSheetForColumn(const Worksheet& worksheet,
                                                            std::string_view columnName) {
    std::vector<std::string> cells = worksheet.Column(columnName);
    Log::Info("cellId: {}", columnName);
    Log::Info("count: {}", cells.size());
    // Index 0 is the first data row from here on. The check is needed because erasing from an
    // empty vector is undefined.
    if (!cells.empty()) cells.erase(cells.begin());
    return cells;
}

}  // namespace

void ItemsLocalizationController::LocalizationData::Describe(Schema<LocalizationData>& schema) {
    schema.Required("localizationKey", &LocalizationData::localizationKey);
    schema.Required("localizationData", &LocalizationData::localizationData);
}

void ItemsLocalizationController::Describe(Schema<ItemsLocalizationController>& schema) {
    schema.Field("localizationData", &ItemsLocalizationController::localizationData);
    schema.Field("startIndex", &ItemsLocalizationController::startIndex);
    schema.Field("endIndex", &ItemsLocalizationController::endIndex);
    schema.Field("spreadsheetService", &ItemsLocalizationController::spreadsheetService);
    schema.Field("documentId2", &ItemsLocalizationController::documentId2);
    schema.Field("sheetName", &ItemsLocalizationController::sheetName);
    schema.Operation("ReadLocalizationFromSheet", &ItemsLocalizationController::ReadLocalizationFromSheet);
}

// Joins the two with an underscore: "Cave" and "Lamp" give "Cave_Lamp".
std::string ItemsLocalizationController::GetItemName(std::string_view levelName, std::string_view itemName) {
    std::string key = fmt::format("{}_{}", levelName, itemName);
    Log::Info("<color=red> GetItemName: {}</color>", key);
    return key;
}

void ItemsLocalizationController::ReadLocalizationFromSheet() {
    // The component may be gone when the answer comes, so the callback holds a handle and tests it
    // before the call. A failed read is logged either way and leaves the table as it was.
    const auto onDone = [self = Handle(this)](const std::optional<Worksheet>& worksheet,
                                              const std::string& error) {
        if (!worksheet) Log::Error("Could not read the item names: {}", error);
        if (worksheet && self) self->ReturnAndReadAllSpreadSheets(*worksheet);
    };
    Worksheet::Read(spreadsheetService, documentId2, sheetName, onDone);
}

void ItemsLocalizationController::ReturnAndReadAllSpreadSheets(const Worksheet& worksheet) {
    for (const Worksheet::Row& row : worksheet.Rows()) {
        for (std::size_t column = 0; column < row.size(); ++column)
            Log::Info("{}", worksheet.ColumnName(column));
    }
    const std::vector<std::string> names = CreateListFromSpreadSheetForColumn(worksheet, "English");
    const std::vector<std::string> keys = CreateListFromSpreadSheetForColumn(worksheet, "ItemName");
    // The smallest bound wins, so that neither list is read past its end: with endIndex 1000, 40
    // keys and 38 names, rows 0 to 37 are added. A negative startIndex counts as 0, and a start at
    // or past the end adds nothing.
    const int end = std::min({endIndex, static_cast<int>(keys.size()), static_cast<int>(names.size())});
    for (int row = std::max(startIndex, 0); row < end; ++row) AddLocalization(keys[row], names[row]);
}

void ItemsLocalizationController::AddLocalization(std::string key, std::string value) {
    localizationData.push_back({std::move(key), std::move(value)});
}

bool ItemsLocalizationController::Contains(std::string_view key) const {
    return std::ranges::count(localizationData, key, &LocalizationData::localizationKey) > 0;
}

std::string ItemsLocalizationController::GetLocalizationForKey(std::string_view key) const {
    const auto entry = std::ranges::find(localizationData, key, &LocalizationData::localizationKey);
    return entry == localizationData.end() ? "Null" : entry->localizationData;
}

// The table is nested under its own name beside the settings, without spreadsheetService, and
// ordered_json keeps the fields in the order written here. The dump throws if a string is not
// valid UTF-8.
std::string ItemsLocalizationController::GetJson() const {
    nlohmann::ordered_json entries = nlohmann::ordered_json::array();
    for (const LocalizationData& entry : localizationData) {
        entries.push_back(
            {{"localizationKey", entry.localizationKey}, {"localizationData", entry.localizationData}});
    }
    const nlohmann::ordered_json fields{{"localizationData", entries},
                                        {"startIndex", startIndex},
                                        {"endIndex", endIndex},
                                        {"documentId2", documentId2},
                                        {"sheetName", sheetName}};
    return fields.dump();
}

}  // namespace framework
