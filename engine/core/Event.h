#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

using EventToken = uint64_t;

// A list of handlers called in subscription order. Handlers may subscribe or
// unsubscribe (themselves or others) while the event is being raised: a handler
// removed during a raise is not called afterwards, one added is called from
// the next raise on.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    EventToken Subscribe(Handler handler) {
        EventToken token = ++lastToken;
        handlers.push_back({token, std::make_shared<Handler>(std::move(handler))});
        return token;
    }

    // Unknown or already removed tokens are ignored.
    void Unsubscribe(EventToken token) {
        for (auto& entry : handlers) {
            if (entry.token == token) {
                entry.token = 0;
                removed = true;
            }
        }
        if (depth == 0) Compact();
    }

    void Invoke(Args... args) {
        // A handler that throws must not leave the event thinking it is still
        // being raised: removals would never be compacted again.
        struct Raise {
            Event& event;
            explicit Raise(Event& e) : event(e) { ++event.depth; }
            ~Raise() {
                if (--event.depth == 0) event.Compact();
            }
        } raise(*this);
        const size_t count = handlers.size();
        for (size_t i = 0; i < count; ++i) {
            if (handlers[i].token == 0) continue;
            // Held by a copy: the handler may unsubscribe itself and the list may grow.
            std::shared_ptr<Handler> handler = handlers[i].handler;
            (*handler)(args...);
        }
    }

    void Clear() {
        for (auto& entry : handlers) entry.token = 0;
        removed = true;
        if (depth == 0) Compact();
    }

    size_t Count() const {
        size_t n = 0;
        for (const auto& entry : handlers)
            if (entry.token != 0) ++n;
        return n;
    }

private:
    struct Entry {
        EventToken token;
        std::shared_ptr<Handler> handler;
    };

    void Compact() {
        if (!removed) return;
        std::erase_if(handlers, [](const Entry& e) { return e.token == 0; });
        removed = false;
    }

    std::vector<Entry> handlers;
    EventToken lastToken = 0;
    int depth = 0;
    bool removed = false;
};

} // namespace engine
