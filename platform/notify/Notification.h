#pragma once
// What one post carries: who sent it, the notification's name and optional
// data. It lives for the duration of the post only; an observer that keeps
// a Ref to it finds it gone afterwards, so it copies what it needs.

#include <any>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace notify {

class Notification : public engine::Object {
public:
    Notification(const engine::Object* sender, std::string name, std::any data = {})
        : sender_(sender), data_(std::move(data)) {
        SetName(std::move(name));
    }

    // None when the post had no sender or the sender is gone.
    engine::Object* sender() const { return sender_.Get(); }
    const engine::Ref<engine::Object>& senderRef() const { return sender_; }
    const std::any& data() const { return data_; }
    bool hasData() const { return data_.has_value(); }
    // The data as a T, or null when there is none or it is something else.
    template <class T>
    const T* DataAs() const {
        return std::any_cast<T>(&data_);
    }

private:
    engine::Ref<engine::Object> sender_;
    std::any data_;
};

}  // namespace notify
