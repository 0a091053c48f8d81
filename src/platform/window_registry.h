// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The registry of windows: each window class is created once, lazily. Asking for a
// window that does not exist yet creates it hidden. The registry owns its windows as
// widgets; it knows the window class (Window) only by name, so that the window's own file can
// reach the registry without the two including each other.

#include <QString>
#include <QWidget>
#include <map>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

class Window;
class Navigator;
class Services;

class WindowRegistry {
public:
    explicit WindowRegistry(Services& services);
    ~WindowRegistry();
    WindowRegistry(const WindowRegistry&) = delete;
    WindowRegistry& operator=(const WindowRegistry&) = delete;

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
    const std::vector<Window*>& created() const { return order_; }
    bool anyVisible() const;

    // The one way between windows (set once at start, before any window opens another).
    void setNavigator(Navigator& navigator) { navigator_ = &navigator; }
    Navigator& navigator() const;

private:
    Services& services_;
    std::map<std::type_index, Window*> forms_;
    std::vector<Window*> order_;                     // in the order they were created
    std::vector<std::unique_ptr<QWidget>> owned_;  // the same windows, owned
    Navigator* navigator_ = nullptr;
};
