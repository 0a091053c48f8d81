// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The registry of windows: each window class is created once, lazily. Asking for a
// window that does not exist yet creates it hidden. The registry owns its windows as
// widgets; it knows the window class (Form) only by name, so that the window's own file can
// reach the registry without the two including each other.

#include <QString>
#include <QWidget>
#include <map>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

class Form;
class Navigator;
class Services;

class Forms {
public:
    explicit Forms(Services& services);
    ~Forms();
    Forms(const Forms&) = delete;
    Forms& operator=(const Forms&) = delete;

    Services& services() const { return services_; }

    // The window of class T, created with (*this, args...) when asked for the first time.
    template <class T, class... Args>
    T& get(Args&&... args)
    {
        const std::type_index key(typeid(T));
        if (auto found = forms_.find(key); found != forms_.end())
            return static_cast<T&>(*found->second);
        auto created = std::make_unique<T>(*this, std::forward<Args>(args)...);
        T& form = *created;
        forms_.emplace(key, &form);
        order_.push_back(&form);
        owned_.push_back(std::move(created));
        return form;
    }

    template <class T>
    bool exists() const
    {
        return forms_.count(std::type_index(typeid(T))) != 0;
    }

    // The windows in the order they were created.
    const std::vector<Form*>& created() const { return order_; }
    bool anyVisible() const;

    // The one way between windows (set once at start, before any window opens another).
    void setNavigator(Navigator& navigator) { navigator_ = &navigator; }
    Navigator& navigator() const;

private:
    Services& services_;
    std::map<std::type_index, Form*> forms_;
    std::vector<Form*> order_;                     // in the order they were created
    std::vector<std::unique_ptr<QWidget>> owned_;  // the same windows, owned
    Navigator* navigator_ = nullptr;
};
