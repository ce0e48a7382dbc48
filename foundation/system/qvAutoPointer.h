#pragma once

#include "foundation/system/Atomics.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace misc
{

// Throws a qvException with code 0.
[[noreturn]] void ThrowNullPointerAccess();

// The host copies and releases the same blocks, so the layout and the lock protocol are fixed.
struct qvControlBlock
{
    std::uint32_t useCount = 1;
    bool owns = true;
    std::byte reserved1[27];
    std::int32_t lock = 0;
    std::byte reserved2[28];
};
static_assert(sizeof(qvControlBlock) == 64 && offsetof(qvControlBlock, lock) == 32);

// A second base for an object that is held through an interface without a virtual destructor.
class Deletable
{
public:
    virtual ~Deletable() = default;
};

template <class T>
inline constexpr bool kNeedsDeletable = std::is_abstract_v<T> && !std::has_virtual_destructor_v<T>;

// Shared ownership. Copies may live on different threads, but one pointer object is not guarded.
template <class T>
class qvAutoPointer
{
public:
    qvAutoPointer() = default;
    qvAutoPointer(std::nullptr_t) {}

    // Takes the object over, even when it throws.
    explicit qvAutoPointer(T* object) : m_object(object)
    {
        try
        {
            if (object)
                m_block = new qvControlBlock;
        }
        catch (...)
        {
            Destroy(object);
            throw;
        }
    }

    qvAutoPointer(const qvAutoPointer& source) noexcept : m_block(source.m_block), m_object(source.m_object)
    {
        if (!m_block)
            return;
        LockControlBlock();
        ++m_block->useCount;
        UnlockControlBlock();
    }

    // The old object goes last, because the source may be a member of it.
    qvAutoPointer& operator=(const qvAutoPointer& source) noexcept
    {
        qvAutoPointer shared(source);
        std::swap(m_block, shared.m_block);
        std::swap(m_object, shared.m_object);
        return *this;
    }

    ~qvAutoPointer()
    {
        if (!m_block)
            return;
        LockControlBlock();
        ReleaseLocked();
        if (m_block)
            UnlockControlBlock();
    }

    // These two throw when the pointer is empty.
    T& operator*() const { return *operator->(); }
    T* operator->() const
    {
        if (!m_object)
            ThrowNullPointerAccess();
        return m_object;
    }

    T* Get() const { return m_object; }
    bool IsEmpty() const { return !m_block; }
    explicit operator bool() const { return !IsEmpty(); }
    std::uint32_t GetUseCount() const { return m_block ? m_block->useCount : 0; }
    bool OwnsObject() const { return m_block && m_block->owns; }

private:
    static void Destroy(T* object)
    {
        if constexpr (kNeedsDeletable<T>)
            delete dynamic_cast<const Deletable*>(object);
        else
            delete object;
    }

    void LockControlBlock() const
    {
        while (AtomicCompareExchange(m_block->lock, 1, 0) != 0)
            YieldThread();
    }

    void UnlockControlBlock() const { AtomicExchange(m_block->lock, 0); }

    // Not inlined: the compiler cannot follow the count, and would take the next release for a use after free.
    [[gnu::noinline]] void ReleaseLocked()
    {
        if (m_block->useCount > 0)
            --m_block->useCount;
        if (m_block->useCount > 0)
            return;

        if (m_block->owns)
            Destroy(m_object);
        m_object = nullptr;
        UnlockControlBlock();
        delete std::exchange(m_block, nullptr);
    }

    qvControlBlock* m_block = nullptr;
    T* m_object = nullptr;
};

// A new `Made`, held as a `T`: MakeAutoPointer<Interface, Implementation>(arguments).
template <class T, class Made = T, class... Arguments>
qvAutoPointer<T> MakeAutoPointer(Arguments&&... arguments)
{
    static_assert(!kNeedsDeletable<T> || std::is_base_of_v<Deletable, Made>, "derive it from misc::Deletable too");
    return qvAutoPointer<T>(new Made(std::forward<Arguments>(arguments)...));
}

} // namespace misc
