// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/forms.h"

#include "platform/model/conversions.h"
#include "platform/services.h"

Forms::Forms(Services& services) : services_(services)
{
    num::setDecimalSeparatorSource([&services] { return services.decimalSeparator(); });
}

Forms::~Forms()
{
    // Windows are destroyed newest first; none of them reaches another while going.
    forms_.clear();
    order_.clear();
    while (!owned_.empty())
        owned_.pop_back();
    num::setDecimalSeparatorSource({});
}

bool Forms::anyVisible() const
{
    for (const auto& window : owned_)
        if (window->isVisible())
            return true;
    return false;
}

Navigator& Forms::navigator() const
{
    Q_ASSERT(navigator_ != nullptr);
    return *navigator_;
}
