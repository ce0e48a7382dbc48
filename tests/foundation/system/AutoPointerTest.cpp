#include "foundation/system/qvAutoPointer.h"

#include "foundation/errors/qvException.h"
#include "tests/support/PrintText.h"
#include "tests/support/Thrown.h"

#include <thread>
#include <vector>

using namespace misc;

namespace
{

struct Node
{
    explicit Node(std::int32_t& counter) : alive(counter) { AtomicIncrement(alive); }
    ~Node() { AtomicDecrement(alive); }

    std::int32_t& alive;
    qvAutoPointer<Node> next;
};

} // namespace

TEST(AutoPointer, TheLastHolderDestroysTheObject)
{
    std::int32_t alive = 0;
    qvAutoPointer<Node> first = MakeAutoPointer<Node>(alive);
    {
        const qvAutoPointer<Node> second = first;
        first = second;
        first = std::as_const(first);
        EXPECT_EQ(first.GetUseCount(), 2u);
    }
    EXPECT_EQ(first.GetUseCount(), 1u);
    EXPECT_EQ(alive, 1);

    first = nullptr;
    EXPECT_TRUE(first.IsEmpty());
    EXPECT_EQ(alive, 0);
}

TEST(AutoPointer, TakesAPointerThatItsOwnObjectHolds)
{
    std::int32_t alive = 0;
    qvAutoPointer<Node> node = MakeAutoPointer<Node>(alive);
    node->next = MakeAutoPointer<Node>(alive);
    const Node* second = node->next.Get();

    node = node->next;
    ASSERT_EQ(alive, 1);
    EXPECT_EQ(node.Get(), second);
    EXPECT_EQ(node.GetUseCount(), 1u);
}

TEST(AutoPointer, AccessThroughAnEmptyPointerThrows)
{
    const qvAutoPointer<int> empty(static_cast<int*>(nullptr));
    const qvAutoPointer<int> copy = empty;
    EXPECT_TRUE(copy.IsEmpty());
    EXPECT_TRUE(test::Thrown<qvException>([&] { *copy = 1; }) == qvException(0, L"Accessing QV_NULL pointer"));
}

TEST(AutoPointer, CopiesOnManyThreadsKeepTheCount)
{
    std::int32_t alive = 0;
    const qvAutoPointer<Node> shared = MakeAutoPointer<Node>(alive);
    {
        std::vector<std::jthread> threads;
        for (int i = 0; i < 4; ++i)
        {
            threads.emplace_back([&] {
                for (int round = 0; round < 200; ++round)
                    const std::vector<qvAutoPointer<Node>> copies(500, shared);
            });
        }
    }
    ASSERT_EQ(alive, 1);
    EXPECT_EQ(shared.GetUseCount(), 1u);
}

TEST(Atomics, ReturnTheOldOrTheNewValue)
{
    std::int32_t value = 5;
    EXPECT_EQ(AtomicCompareExchange(value, 9, 4), 5);
    EXPECT_EQ(AtomicCompareExchange(value, 6, 5), 5);
    EXPECT_EQ(AtomicAdd(value, 10), 6);
    EXPECT_EQ(AtomicIncrement(value), 17);
    EXPECT_EQ(AtomicExchange(value, 3), 17);
    EXPECT_EQ(AtomicDecrement(value), 2);
}
