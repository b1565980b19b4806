/*
 * Exercises the SDK entry object against the process-wide main queue. Construction checks the
 * personas, prints one line on stdout, and then either succeeds or throws. startTarvik queues
 * presentation of a HelperViewController on the host, and stopTarvik cancels or dismisses only
 * that container. Tests move time forward with runUntilIdle or advance(seconds), so presentation
 * and dismissal animations finish only when the test lets them, and each check reads the host's
 * presented controller afterwards.
 */
#include "tarvik/TarvikSDK.h"

#include <gtest/gtest.h>

#include <set>

#include "support/ServiceScope.h"
#include "tarvik/platform/MainQueue.h"
#include "views/flow/HelperViewController.h"

namespace tarvik {
namespace {

using platform::MainQueue;
using platform::ViewController;
using views::HelperViewController;

std::shared_ptr<Persona> validPersona() {
  return std::make_shared<Persona>(42, "key", "connector", "Customer");
}

class TarvikSDKTest : public ::testing::Test {
 protected:
  // MainQueue::main() is shared by the whole process, so it is cleared before and after each test
  // to keep one test's queued presentations from running in the next.
  void SetUp() override { MainQueue::main().reset(); }
  void TearDown() override { MainQueue::main().reset(); }

  // Null both when nothing is presented and when the presented controller is not the flow's
  // container.
  std::shared_ptr<HelperViewController> presented() const {
    return std::dynamic_pointer_cast<HelperViewController>(host->presentedViewController());
  }

  // The entry object, without its printed success line.
  static std::unique_ptr<TarvikSDK> quietSdk(const TarvikParams& params) {
    ::testing::internal::CaptureStdout();
    auto sdk = std::make_unique<TarvikSDK>(params);
    ::testing::internal::GetCapturedStdout();
    return sdk;
  }

  // The flow loads a lone persona's forms as it starts: from the loopback service, never the real one.
  support::ServiceScope scope;
  std::shared_ptr<ViewController> host = std::make_shared<ViewController>();
};

// One refused persona list and the exact line construction must print before throwing.
struct RefusalCase {
  const char* name;
  std::vector<std::shared_ptr<Persona>> personas;
  std::string printed;
};

class TarvikSDKRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

// The settings already hold an address and the params carry a new one, so an unchanged address
// after the throw shows the refusal comes before anything is written.
TEST_P(TarvikSDKRefusalTest, PrintsWhyAndThrowsInvalidParams) {
  auto settings = std::make_shared<FormSettings>();
  settings->supportEmail = "kept@example.com";
  TarvikParams params(GetParam().personas, settings);
  params.setSupportEmail("new@example.com");

  ::testing::internal::CaptureStdout();
  try {
    TarvikSDK sdk(params);
    FAIL() << "expected a refusal";
  } catch (const TarvikSDKError& error) {
    EXPECT_EQ(error.code(), TarvikSDKError::InvalidParamsError);
  }
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), GetParam().printed + "\n");
  EXPECT_EQ(settings->supportEmail, "kept@example.com") << "nothing is written before both checks pass";
}

// An empty list has its own message; a default persona, an empty connector or a null entry all
// give the second message, even when a valid persona comes before them as in DefaultPersona.
INSTANTIATE_TEST_SUITE_P(
    Personas, TarvikSDKRefusalTest,
    ::testing::Values(RefusalCase{"Empty", {}, "personaOptions array is empty"},
                      RefusalCase{"DefaultPersona",
                                  {validPersona(), std::make_shared<Persona>()},
                                  "personas doesn't contain valid parameters"},
                      RefusalCase{"EmptyConnector",
                                  {std::make_shared<Persona>(1, "key", "")},
                                  "personas doesn't contain valid parameters"},
                      RefusalCase{"NullPersona", {nullptr}, "personas doesn't contain valid parameters"}),
    [](const auto& info) { return std::string(info.param.name); });

// Id 0 and a whitespace-only key still pass the checks, so validation does not reject these
// values.
TEST_F(TarvikSDKTest, AcceptsBlankKeyAndPrintsSuccess) {
  TarvikParams params({std::make_shared<Persona>(0, " ", "c")});
  ::testing::internal::CaptureStdout();
  TarvikSDK sdk(params);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Tarvik: Successfully Initialised\n");
}

// The non-throwing form returns null and fills the caller's error object (code 0 for an empty
// persona list); on success a null error pointer is accepted.
TEST_F(TarvikSDKTest, NonThrowingFormGivesNoObjectAndTheErrorObject) {
  PlatformError error;
  ::testing::internal::CaptureStdout();
  auto sdk = TarvikSDK::initWithParams(TarvikParams(), &error);
  ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(sdk, nullptr);
  EXPECT_EQ(error.domain, "TarvikSDK.TarvikSDKError");
  EXPECT_EQ(error.code, 0);
  ::testing::internal::CaptureStdout();
  EXPECT_NE(TarvikSDK::initWithParams(TarvikParams({validPersona()}), nullptr), nullptr);
  ::testing::internal::GetCapturedStdout();
}

// Settings given with no address keep theirs; only an address set on the params overwrites the
// shared settings object.
TEST_F(TarvikSDKTest, SupportAddressIsWrittenOnlyWhenTheParamsCarryOne) {
  auto settings = std::make_shared<FormSettings>();
  settings->supportEmail = "direct@example.com";
  ::testing::internal::CaptureStdout();
  TarvikSDK keeps(TarvikParams({validPersona()}, settings));
  EXPECT_EQ(settings->supportEmail, "direct@example.com");

  TarvikParams params({validPersona()}, settings);
  params.setSupportEmail("help@example.com");
  TarvikSDK replaces(params);
  ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(settings->supportEmail, "help@example.com");
}

// The configuration reaches the container only when the queue runs: setEnvironment(false) arrives
// as Production, the delegate is held weakly, and a 36-character session identifier is made.
TEST_F(TarvikSDKTest, PresentsOnALaterTurnWithTheStoredConfiguration) {
  auto settings = std::make_shared<FormSettings>();
  auto persona = validPersona();
  TarvikParams params({persona}, settings);
  params.setEnvironment(false);
  ::testing::internal::CaptureStdout();
  TarvikSDK sdk(params);
  ::testing::internal::GetCapturedStdout();
  auto delegate = std::make_shared<TarvikSDKDelegate>();
  sdk.delegate = delegate;

  sdk.startTarvik(host);
  EXPECT_EQ(host->presentedViewController(), nullptr) << "presentation waits for the main queue";
  MainQueue::main().runUntilIdle();

  auto container = presented();
  ASSERT_NE(container, nullptr);
  EXPECT_EQ(container->commonOptions, settings);
  EXPECT_EQ(container->envMode, EnvironmentMode::Production);
  EXPECT_EQ(container->contactDelegate.lock(), delegate);
  ASSERT_EQ(container->userTypes.size(), 1u);
  EXPECT_EQ(container->userTypes[0], persona);
  ASSERT_TRUE(container->sessionIdentifier);
  EXPECT_EQ(container->sessionIdentifier->size(), 36u);
  EXPECT_NE(container->appearance, nullptr) << "the container keeps its default appearance";
}

// Each start makes a new session identifier, so two starts leave two distinct entries in the set;
// one second of queue time covers each presentation and each dismissal.
TEST_F(TarvikSDKTest, EachStartHasItsOwnSessionAndTheGivenAppearance) {
  auto sdk = quietSdk(TarvikParams({validPersona()}));
  auto appearance = std::make_shared<TarvikAppearance>();
  std::set<std::string> sessions;
  for (int i = 0; i < 2; ++i) {
    sdk->startTarvik(host, appearance);
    MainQueue::main().advance(1);
    auto container = presented();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->appearance, appearance);
    sessions.insert(container->sessionIdentifier.value_or(""));
    sdk->stopTarvik();
    MainQueue::main().advance(1);
    EXPECT_EQ(host->presentedViewController(), nullptr);
  }
  EXPECT_EQ(sessions.size(), 2u);
}

// The host's own presented controller must survive a stop issued before any start, and that stop
// queues no work at all.
TEST_F(TarvikSDKTest, StopBeforeAnyStartDoesNothing) {
  auto own = std::make_shared<ViewController>();
  host->present(own, false);
  MainQueue::main().advance(1);
  ASSERT_EQ(host->presentedViewController(), own);

  auto sdk = quietSdk(TarvikParams({validPersona()}));
  sdk->stopTarvik();
  EXPECT_EQ(MainQueue::main().pendingCount(), 0u);
  MainQueue::main().advance(1);
  EXPECT_EQ(host->presentedViewController(), own);
}

// Stopping before the main queue has run withdraws the queued presentation, so nothing ever
// appears.
TEST_F(TarvikSDKTest, StopRightAfterStartCancelsThePresentation) {
  auto sdk = quietSdk(TarvikParams({validPersona()}));
  sdk->startTarvik(host);
  sdk->stopTarvik();
  MainQueue::main().advance(1);
  EXPECT_EQ(host->presentedViewController(), nullptr);
}

// After 0.1 s the container is on screen but its animation is still running; the stop waits for
// the animation to end before dismissing, and two seconds cover both.
TEST_F(TarvikSDKTest, StopDuringThePresentationAnimationDismissesOnceItEnds) {
  auto sdk = quietSdk(TarvikParams({validPersona()}));
  sdk->startTarvik(host);
  MainQueue::main().advance(0.1);
  ASSERT_NE(presented(), nullptr);
  sdk->stopTarvik();
  MainQueue::main().advance(2);
  EXPECT_EQ(host->presentedViewController(), nullptr);
}

// Once the user has closed the flow, a stop must not dismiss another controller the host presented
// afterwards.
TEST_F(TarvikSDKTest, StopLeavesWhatElseTheHostPresents) {
  auto sdk = quietSdk(TarvikParams({validPersona()}));
  sdk->startTarvik(host);
  MainQueue::main().advance(1);
  presented()->dismiss(true);  // the user exits the flow
  MainQueue::main().advance(1);
  auto other = std::make_shared<ViewController>();
  host->present(other, false);
  MainQueue::main().advance(1);

  sdk->stopTarvik();
  MainQueue::main().advance(1);
  EXPECT_EQ(host->presentedViewController(), other);
}

// The delegate is read when the flow starts, so one set while a container is shown reaches only
// the container of the next start.
TEST_F(TarvikSDKTest, DelegateSetAfterAStartReachesOnlyTheNextStart) {
  auto sdk = quietSdk(TarvikParams({validPersona()}));
  sdk->startTarvik(host);
  MainQueue::main().advance(1);
  auto delegate = std::make_shared<TarvikSDKDelegate>();
  sdk->delegate = delegate;
  EXPECT_EQ(presented()->contactDelegate.lock(), nullptr);
  sdk->stopTarvik();
  MainQueue::main().advance(1);
  sdk->startTarvik(host);
  MainQueue::main().advance(1);
  EXPECT_EQ(presented()->contactDelegate.lock(), delegate);
}

}  // namespace
}  // namespace tarvik
