// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/forms.h"

#include "platform/form.h"
#include "platform/model/conversions.h"
#include "platform/services.h"

Forms::Forms(Services& services) : services_(services)
{
    num::setDecimalSeparatorSource([&services] { return services.decimalSeparator(); });
}

Forms::~Forms()
{
    // Windows are destroyed newest first; none of them reaches another while going.
    while (!order_.empty()) {
        Form* last = order_.back();
        order_.pop_back();
        for (auto it = forms_.begin(); it != forms_.end(); ++it)
            if (it->second.get() == last) {
                forms_.erase(it);
                break;
            }
    }
    num::setDecimalSeparatorSource({});
}

bool Forms::anyVisible() const
{
    for (const Form* f : order_)
        if (f->isVisible())
            return true;
    return false;
}

Navigator& Forms::navigator() const
{
    Q_ASSERT(navigator_ != nullptr);
    return *navigator_;
}
