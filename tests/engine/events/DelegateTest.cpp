/*
 * Checks what makes two delegates equal and how they call their targets. A delegate made from an
 * object and a member, or from a free function, is compared by what it refers to, whereas one made
 * by fromCallable equals only its own copies. Those copies also share the callable's state.
 */
#include "engine/events/Delegate.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

struct Panel {
  int hits = 0;
  void onShop(int) { ++hits; }
  // Has the same body as onShop, so only the member's identity can tell the two delegates apart.
  void onOther(int) { ++hits; }
  void onConst(int) const {}
};

struct Base {
  virtual ~Base() = default;
  virtual void onValue(int) {}
};
struct Derived : Base {
  void onValue(int) override {}
};

void freeA(int) {}
void freeB(int) {}

using D = Delegate<int>;

TEST(DelegateTest, IdentityOfHandlers) {
  Panel p1;
  Panel p2;
  const Panel constPanel;
  Derived derived;
  // Made once and copied, because a second call to fromCallable yields a delegate that compares
  // unequal.
  auto lambda = D::fromCallable([](int) {});
  const D lambdaCopy = lambda;

  struct Case {
    const char* what;
    D a;
    D b;
    bool equal;
  };
  const Case cases[] = {
      {"same object, same member", D(&p1, &Panel::onShop), D(&p1, &Panel::onShop), true},
      {"same object, other member", D(&p1, &Panel::onShop), D(&p1, &Panel::onOther), false},
      {"other object, same member", D(&p1, &Panel::onShop), D(&p2, &Panel::onShop), false},
      {"const member on const object", D(&constPanel, &Panel::onConst), D(&constPanel, &Panel::onConst), true},
      {"virtual member, same object", D(&derived, &Base::onValue), D(&derived, &Base::onValue), true},
      {"same free function", D(&freeA), D(&freeA), true},
      {"other free function", D(&freeA), D(&freeB), false},
      {"free function against member", D(&freeA), D(&p1, &Panel::onShop), false},
      {"callable and its copy", lambda, lambdaCopy, true},
      {"two callables from the same lambda", D::fromCallable([](int) {}), D::fromCallable([](int) {}), false},
      {"callable against empty", lambda, D(), false},
      {"two empty delegates", D(), D(), true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.a == c.b, c.equal) << c.what;
    // Compared both ways round, since mixed pairs such as a callable against an empty delegate
    // could take different paths depending on which side is asked.
    EXPECT_EQ(c.b == c.a, c.equal) << c.what << " (reversed)";
  }
}

TEST(DelegateTest, CallsItsTarget) {
  Panel panel;
  D(&panel, &Panel::onShop)(1);
  EXPECT_EQ(panel.hits, 1);

  std::string seen;
  auto keep = Delegate<const std::string&>::fromCallable([&seen](const std::string& s) { seen = s; });
  keep("سلام");
  EXPECT_EQ(seen, "سلام");

  D empty;
  EXPECT_FALSE(empty);
  empty(3);  // does nothing
}

TEST(DelegateTest, MutableCallableKeepsStateAcrossCopies) {
  int total = 0;
  // n lives inside the callable. The first call makes it 1 and the call through the copy makes it
  // 2; with separate callables, total would end at 1.
  auto counter = D::fromCallable([n = 0, &total](int) mutable { total = ++n; });
  const D copy = counter;
  counter(0);
  copy(0);
  EXPECT_EQ(total, 2) << "copies share one callable, as one handler";
}

}  // namespace
}  // namespace engine
