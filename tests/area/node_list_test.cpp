// The operations shared by every singly linked list of records: the node at
// an index, the count, appending and unlinking.
#include <gtest/gtest.h>

#include <vector>

#include "area/records.h"

namespace {

// Exercises the shared list operations on apply_entry lists, each held by a head pointer that
// appending and unlinking may change. Lists are built with added, flattened by modifiers_of so
// that one comparison covers both order and completeness, and emptied by free_all.
std::vector<int16_t> modifiers_of(const apply_entry *head) {
  std::vector<int16_t> modifiers;
  for (const apply_entry *p = head; p != nullptr; p = p->next)
    modifiers.push_back(p->modifier);
  return modifiers;
}

// The head comes by reference, since the first append has to set it. The returned pointer lets a
// test compare nodes by identity.
apply_entry *added(apply_entry *&head, int16_t modifier) {
  apply_entry *apply = new apply_entry;
  apply->modifier = modifier;
  append_node(head, apply);
  return apply;
}

void free_all(apply_entry *&head) {
  while (head != nullptr) {
    // The link is read before the delete, as the node is gone afterwards.
    apply_entry *next = head->next;
    delete head;
    head = next;
  }
}

TEST(node_list_test, an_empty_list) {
  apply_entry *head = nullptr;
  EXPECT_EQ(node_count(head), 0);
  EXPECT_EQ(node_at(head, 0), nullptr);
  apply_entry stray;
  // The stray lives on the stack, so unlinking must not free what it is given.
  unlink_node(head, &stray);
  EXPECT_EQ(head, nullptr);
}

TEST(node_list_test, append_goes_last_and_index_counts_from_0) {
  apply_entry *head = nullptr;
  apply_entry *first = added(head, 1);
  EXPECT_EQ(head, first);
  apply_entry *second = added(head, 2);
  apply_entry *third = added(head, 3);
  EXPECT_EQ(modifiers_of(head), (std::vector<int16_t>{1, 2, 3}));
  EXPECT_EQ(node_count(head), 3);
  EXPECT_EQ(node_at(head, 0), first);
  EXPECT_EQ(node_at(head, 1), second);
  EXPECT_EQ(node_at(head, 2), third);
  EXPECT_EQ(node_at(head, 3), nullptr);
  free_all(head);
}

TEST(node_list_test, unlink_keeps_the_others_in_order) {
  for (int gone = 0; gone < 3; gone++) {
    apply_entry *head = nullptr;
    for (int16_t i = 1; i <= 3; i++)
      added(head, i);
    // The three rounds take the head, the middle and the tail: gone = 1 removes modifier 2 and
    // leaves 1, 3. Unlinking does not delete, so the test does.
    apply_entry *target = node_at(head, gone);
    unlink_node(head, target);
    delete target;
    std::vector<int16_t> left;
    for (int16_t i = 1; i <= 3; i++)
      if (i != gone + 1)
        left.push_back(i);
    EXPECT_EQ(modifiers_of(head), left) << gone;
    free_all(head);
  }
}

TEST(node_list_test, a_node_of_another_list_leaves_it_alone) {
  apply_entry *head = nullptr;
  added(head, 1);
  added(head, 2);
  apply_entry stray;
  unlink_node(head, &stray);
  EXPECT_EQ(modifiers_of(head), (std::vector<int16_t>{1, 2}));
  free_all(head);
}

} // namespace
