#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <vector>

namespace vorlane::uitest {

using TestFactory = std::function<std::unique_ptr<QObject>()>;

inline std::vector<TestFactory>& testClasses() {
  static std::vector<TestFactory> classes;
  return classes;
}

template <typename T>
struct RegisterTest {
  RegisterTest() {
    testClasses().push_back([] { return std::make_unique<T>(); });
  }
};

}  // namespace vorlane::uitest

// Registers a QObject test class with the window test runner.
#define VORLANE_UI_TEST(Class) static vorlane::uitest::RegisterTest<Class> registered##Class
