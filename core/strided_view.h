#pragma once

#include <cstddef>
#include <cstring>

namespace core {

// A read-only run of `count` values of type T laid out `stride` bytes apart,
// such as one field of every element of an array of records. It lets a
// reader walk a column of someone else's storage without copying it and
// without knowing the record's layout.
template <class T>
struct StridedView {
    const std::byte* base = nullptr;
    std::size_t count = 0;
    std::ptrdiff_t stride = sizeof(T);

    StridedView() = default;
    StridedView(const std::byte* first, std::size_t n, std::ptrdiff_t step)
        : base(first), count(n), stride(step) {}
    // A plain array of T.
    StridedView(const T* first, std::size_t n)
        : base(reinterpret_cast<const std::byte*>(first)), count(n), stride(sizeof(T)) {}

    std::size_t size() const { return count; }
    bool empty() const { return count == 0; }
    // Value i (below count), read without any alignment or type assumption.
    T operator[](std::size_t i) const {
        T value;
        std::memcpy(&value, base + static_cast<std::ptrdiff_t>(i) * stride, sizeof(T));
        return value;
    }
};

}  // namespace core
