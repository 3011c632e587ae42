/*
 * Wraps a span of slots so that a range-for yields only the members in it, in slot order and
 * without copying the slots.
 */
#pragma once

#include <cstddef>
#include <span>

class ZombieObject;

/// The members in a row of slots, without the empty ones. Slots may be emptied while it is walked.
class OccupiedSlots {
public:
    struct End {};

    class Iterator {
    public:
        using value_type = ZombieObject*;
        using difference_type = std::ptrdiff_t;

        explicit Iterator(std::span<ZombieObject* const> slots) : m_rest(slots) { SkipEmpty(); }

        ZombieObject* operator*() const { return m_rest.front(); }
        Iterator& operator++() {
            // Drops the current slot unread, so it may be emptied while the loop handles its
            // member.
            m_rest = m_rest.subspan(1);
            SkipEmpty();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(End /*end*/) const { return m_rest.empty(); }

    private:
        // Leaves `m_rest` either empty or starting with a member, as `operator*` and the end test
        // need.
        void SkipEmpty() {
            while (!m_rest.empty() && !m_rest.front()) m_rest = m_rest.subspan(1);
        }

        std::span<ZombieObject* const> m_rest;
    };

    explicit OccupiedSlots(std::span<ZombieObject* const> slots) : m_slots(slots) {}

    Iterator begin() const { return Iterator(m_slots); }
    End end() const { return {}; }

private:
    std::span<ZombieObject* const> m_slots;
};
