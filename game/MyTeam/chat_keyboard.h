#pragma once
// The on-screen keyboard a chat message is typed on: opened empty, it tells
// whether it is still open, done or cancelled, and holds the text. The
// desktop has no on-screen keyboard, so an input bar over the feed stands in
// ("team/chat/inputBar"): Enter or its send button is done, Escape or its
// close button cancels. It takes at most LIMIT characters, the longest
// message the server keeps.
#include <cstddef>
#include <memory>
#include <string>

#include "engine/node.h"

class ChatKeyboard {
 public:
  enum class Status { Visible, Done, Canceled };
  static constexpr const char* TEMPLATE = "team/chat/inputBar";
  static constexpr size_t LIMIT = 200;

  // The bar on `parent`, empty and focused; null when it cannot be made.
  static std::unique_ptr<ChatKeyboard> Open(engine::Node* parent);
  ~ChatKeyboard();  // takes the bar away
  ChatKeyboard(const ChatKeyboard&) = delete;
  ChatKeyboard& operator=(const ChatKeyboard&) = delete;

  // A bar taken away by anything else counts as cancelled.
  Status status() const;
  std::string text() const;

 private:
  explicit ChatKeyboard(engine::Node* bar);

  engine::NodeRef bar_;
  std::shared_ptr<Status> status_ = std::make_shared<Status>(Status::Visible);
};
