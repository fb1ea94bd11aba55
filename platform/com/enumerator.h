// The IEnumXxx interfaces, from a cursor.
#pragma once

#include <algorithm>
#include <functional>
#include <optional>

#include "platform/com/object.h"

namespace com {

// A cursor gives the next item on each call and nothing at the end. It carries its position by value:
// Clone and Reset are copies of it.
template <class Item>
using Cursor = std::function<std::optional<Item>()>;

// Out is the element type of Next; Item is a value that store() can write to it.
template <class Interface, class Out, class Item>
class Enumerator final : public Object<Enumerator<Interface, Out, Item>, Interface> {
public:
    explicit Enumerator(const Cursor<Item>& start) : Enumerator(start, start) {}
    Enumerator(Cursor<Item> start, Cursor<Item> position)
        : start_(std::move(start)), position_(std::move(position)) {}

    STDMETHODIMP Next(ULONG count, Out* items, ULONG* fetched) override {
        ULONG done = 0;
        const HRESULT result = guard([&] {
            require(items || count == 0, E_POINTER);
            std::fill_n(items, count, Out{});
            for (; done < count; ++done) {
                std::optional<Item> item = position_();
                if (!item) return S_FALSE;
                store(items + done, std::move(*item));
            }
            return S_OK;
        });
        if (fetched) *fetched = done;
        return result;
    }

    STDMETHODIMP Skip(ULONG count) override {
        return guard([&] {
            while (count > 0 && position_()) --count;
            return count == 0 ? S_OK : S_FALSE;
        });
    }

    STDMETHODIMP Reset() override {
        return guard([&] { position_ = start_; });
    }

    STDMETHODIMP Clone(Interface** out) override {
        return answer(out, [&] { return make<Enumerator>(start_, position_); });
    }

private:
    Cursor<Item> start_;
    Cursor<Item> position_;
};

Ptr<IEnumVARIANT> makeEnumVariant(const Cursor<Variant>& start);

// The next item of someone's enumerator; nothing at its end.
std::optional<Variant> nextItem(const Ptr<IEnumVARIANT>& enumerator);

}  // namespace com
