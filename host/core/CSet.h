// An ordered set of object pointers: remembers insertion order, refuses
// duplicates, finds members through an index. Members are not owned. Sets
// are changed on one thread at a time.
#pragma once

#include <cstdint>
#include <map>
#include <new>

// How many sets exist at most; kept for diagnostics. All CSet types share it.
struct CSetStatistic {
    const char* name;
    uint32_t maximum;
};
extern CSetStatistic gCSetStatistic;
extern int32_t gCSetLiveCount;
// Back to a maximum of 0; registered as an unload teardown.
void ResetCSetStatistic();

namespace cset_detail {
// Counts a new set (and raises the maximum) / a set gone.
void countConstruction();
void countDestruction();
}  // namespace cset_detail

template <typename T>
class CSet {
public:
    struct Node {
        T* member;
        Node* next;
        Node* previous;
    };

    // Out of memory throws the 16-bit error -1.
    CSet() {
        cset_detail::countConstruction();
        index = new (std::nothrow) std::map<uintptr_t, Node*>;
        if (!index) {
            cset_detail::countDestruction();   // this set never came to be
            throw static_cast<int16_t>(-1);
        }
    }
    ~CSet() {
        cset_detail::countDestruction();
        Clear();
        delete index;
    }
    CSet(const CSet&) = delete;
    CSet& operator=(const CSet&) = delete;

    // Adds at the end unless already a member. Out of memory throws -1.
    void Add(T* member) {
        const uintptr_t key = reinterpret_cast<uintptr_t>(member);
        if (index->count(key)) return;
        Node* node = new (std::nothrow) Node{member, nullptr, tail};
        if (!node) throw static_cast<int16_t>(-1);
        try {
            index->emplace(key, node);
        } catch (const std::bad_alloc&) {
            delete node;
            throw static_cast<int16_t>(-1);
        }
        (tail ? tail->next : head) = node;
        tail = node;
        ++count;
    }
    void AddAll(const CSet& other) {
        for (const Node* node = other.head; node; node = node->next) Add(node->member);
    }
    void Remove(T* member) {
        const auto found = index->find(reinterpret_cast<uintptr_t>(member));
        if (found == index->end()) return;
        Node* node = found->second;
        index->erase(found);
        unlink(node);
    }
    void Clear() {
        while (head) {
            Node* node = head;
            index->erase(reinterpret_cast<uintptr_t>(node->member));
            unlink(node);
        }
    }
    bool Contains(T* member) const { return index->count(reinterpret_cast<uintptr_t>(member)) != 0; }
    // The n-th member in insertion order (1-based); null outside 1..count.
    T* GetNth(int32_t n) const {
        if (n < 1 || n > count) return nullptr;
        const Node* node = head;
        while (--n > 0) node = node->next;
        return node->member;
    }
    int32_t Count() const { return count; }
    const Node* Head() const { return head; }

    // Range-for over the members in insertion order.
    struct Iterator {
        const Node* node;
        T* operator*() const { return node->member; }
        Iterator& operator++() {
            node = node->next;
            return *this;
        }
        bool operator!=(const Iterator& other) const { return node != other.node; }
    };
    Iterator begin() const { return {head}; }
    Iterator end() const { return {nullptr}; }

private:
    void unlink(Node* node) {
        (node->previous ? node->previous->next : head) = node->next;
        (node->next ? node->next->previous : tail) = node->previous;
        delete node;
        --count;
    }

    Node* head = nullptr;
    Node* tail = nullptr;
    int32_t count = 0;
    std::map<uintptr_t, Node*>* index = nullptr;
};
