#pragma once

#include "engine/core/Channel.h"
#include "framework/core/Identifiers.h"
#include "framework/core/Namespaces.h"

#include <string>

namespace customization {

/// What the rooms and their screens tell dress-up, and what they read of the item on show.
struct DressUpChannels {
    static inline Channel<> disableDressUpElementsEvent;
    static inline Channel<bool> equipPijamasEvent;
    static inline Channel<bool> equipeBathrobeEvent;
    static inline Channel<> getActiveDataEvent;
    static inline Channel<CategoryType> setActiveDataForCategoryEvent;
    static inline Channel<CategoryType, int> setActiveElementEvent;
    static inline Channel<CategoryType, int> setItemBoughtEvent;
    static inline Channel<CategoryType> setPrevAndNextIndexEvent;
    static inline Channel<const std::string&, int> showDressUpItemNameEvent;
    static inline Channel<CategoryType, int> viewItemEvent;
    static inline Channel<CategoryType> viewNextItemEvent;
    static inline Channel<CategoryType> viewPreviousItemEvent;

    static inline CategoryType staticCurrentCategory = CategoryType::Head;
    static inline int staticCurrentIndex = 0;
    static inline int staticItemPrice = 0;

    /// What a press of the action button does with the item on show. The first that is set counts.
    static inline bool isCurrentElementSelected = false;
    static inline bool isCurrentElementAvailable = false;
    static inline bool isCurrentElementBuyable = false;
    static inline bool isCurrentElementForDiamonds = false;
    static inline bool isCurrentElementForVideo = false;
    static inline bool isCurrentElementLocked = false;
};

}  // namespace customization
