// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window_registry.h"

#include "platform/model/conversions.h"
#include "platform/services.h"

WindowRegistry::WindowRegistry(Services& services) : services_(services)
{
    // The lambda keeps a reference to services, which is why the destructor clears the source
    // again before the registry goes.
    num::setDecimalSeparatorSource([&services] { return services.decimalSeparator(); });
}

WindowRegistry::~WindowRegistry()
{
    // Windows are destroyed newest first; none of them reaches another while going.
    forms_.clear();
    // The lookup map and the creation list hold plain pointers into owned_, so they are emptied
    // before any window is deleted.
    order_.clear();
    while (!owned_.empty())
        owned_.pop_back();
    num::setDecimalSeparatorSource({});
}

bool WindowRegistry::anyVisible() const
{
    for (const auto& window : owned_)
        if (window->isVisible())
            return true;
    return false;
}

Navigator& WindowRegistry::navigator() const
{
    Q_ASSERT(navigator_ != nullptr);
    return *navigator_;
}
