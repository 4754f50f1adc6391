#pragma once
// A process-wide instance made on first use by the class's default constructor
// and kept to the end of the process (the event bus, the popup queue, ...).
// Main thread only, like everything it serves.

template <class T>
class BaseSingelton {
 public:
  static T& Instance() {
    static T instance;
    return instance;
  }

  BaseSingelton(const BaseSingelton&) = delete;
  BaseSingelton& operator=(const BaseSingelton&) = delete;

 protected:
  BaseSingelton() = default;
  ~BaseSingelton() = default;
};
