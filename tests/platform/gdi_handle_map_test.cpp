// The handle map under the object table: every entry stays reachable while others come and go,
// including runs that wrap round the end of the table and the moves of a growing table.
#include "gdi/handle_map.h"
#include "gdi/object_table.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

namespace {

class Tagged : public vx::GdiObject {
public:
    explicit Tagged(std::uintptr_t key) : key(key) {}
    [[nodiscard]] vx::GdiKind Kind() const override { return vx::GdiKind::Brush; }
    std::uintptr_t key;
};

void ExpectSame(const vx::HandleMap& map, const std::map<std::uintptr_t, bool>& live, std::uintptr_t last)
{
    for (std::uintptr_t key = 0x10000; key <= last; key += 4) {
        const auto* found = map.Find(key);
        if (live.contains(key)) {
            ASSERT_TRUE(found && *found) << std::hex << key;
            EXPECT_EQ(static_cast<const Tagged&>(**found).key, key);
        } else {
            EXPECT_EQ(found, nullptr) << std::hex << key;
        }
    }
}

TEST(GdiHandleMap, FindsEveryLiveEntryAndNoRemovedOneThroughChurn)
{
    // Handles as the table gives them out; some live long, most are removed soon after, in an
    // order that leaves holes in the middle of probe runs.
    vx::HandleMap map;
    std::map<std::uintptr_t, bool> live;
    std::mt19937 random(7);
    std::uintptr_t next = 0x10000;
    for (int round = 0; round < 3000; ++round) {
        map.Insert(next, std::make_shared<Tagged>(next));
        live[next] = true;
        next += 4;
        if (random() % 3 != 0 && !live.empty()) {
            auto victim = live.begin();
            std::advance(victim, static_cast<long>(random() % live.size()));
            std::shared_ptr<vx::GdiObject> removed;
            ASSERT_TRUE(map.Erase(victim->first, removed));
            EXPECT_EQ(static_cast<Tagged&>(*removed).key, victim->first);
            live.erase(victim);
        }
        if (round % 500 == 0) {
            ExpectSame(map, live, next);
        }
    }
    ExpectSame(map, live, next);
    std::shared_ptr<vx::GdiObject> removed;
    EXPECT_FALSE(map.Erase(next, removed));
    EXPECT_FALSE(map.Erase(0, removed));
    EXPECT_EQ(map.Find(0), nullptr);
}

TEST(GdiHandleMap, RemovingEverythingLeavesAnEmptyMapThatStillTakesEntries)
{
    vx::HandleMap map;
    for (std::uintptr_t key = 0x10000; key < 0x10000 + 4 * 200; key += 4) {
        map.Insert(key, std::make_shared<Tagged>(key));
    }
    // Newest first, then the reverse: both directions of shifting back.
    for (std::uintptr_t key = 0x10000 + 4 * 199; key >= 0x10000 + 4 * 100; key -= 4) {
        std::shared_ptr<vx::GdiObject> removed;
        ASSERT_TRUE(map.Erase(key, removed));
    }
    for (std::uintptr_t key = 0x10000; key < 0x10000 + 4 * 100; key += 4) {
        std::shared_ptr<vx::GdiObject> removed;
        ASSERT_TRUE(map.Erase(key, removed));
    }
    for (std::uintptr_t key = 0x10000; key < 0x10000 + 4 * 200; key += 4) {
        EXPECT_EQ(map.Find(key), nullptr);
    }
    map.Insert(0x20000, std::make_shared<Tagged>(0x20000));
    ASSERT_NE(map.Find(0x20000), nullptr);
}

} // namespace
