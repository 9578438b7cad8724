#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "framework/core/Namespaces.h"

namespace platform {
class Worksheet;
}

namespace framework {

/// An aid for making content: a table of item names that can be filled from a shared spreadsheet.
class ItemsLocalizationController : public Component {
public:
    struct LocalizationData {
        static void Describe(Schema<LocalizationData>& schema);

        std::string localizationKey;
        /// The item's English name.
        std::string localizationData;
    };

    static void Describe(Schema<ItemsLocalizationController>& schema);
    static std::string GetItemName(std::string_view levelName, std::string_view itemName);

    /// Both append to the table, and a key that is there twice keeps its first name.
    void ReadLocalizationFromSheet();
    void ReturnAndReadAllSpreadSheets(const platform::Worksheet& worksheet);
    void AddLocalization(std::string key, std::string value);

    bool Contains(std::string_view key) const;
    /// "Null" for an unknown key.
    std::string GetLocalizationForKey(std::string_view key) const;
    std::string GetJson() const;

private:
    std::vector<LocalizationData> localizationData;
    /// The data rows to take, without the last.
    int startIndex = 0;
    int endIndex = 1000;
    /// The web address below which the spreadsheets are published.
    std::string spreadsheetService;
    std::string documentId2;
    std::string sheetName = "Sheet1";
};

}  // namespace framework
