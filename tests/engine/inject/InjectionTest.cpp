/*
 * Checks how containers choose constructors and fill their parameters, and how scopes in a scene
 * run the services they build. The small types below write what happens to them into one shared
 * journal, whose order is what the tests compare. A nested container looks in itself before its
 * parent, and a nested scope ends with its parent scope even when the two objects are not related
 * in the scene.
 */
#include "engine/inject/LifetimeScope.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Global because the container creates the services itself; the fixture empties it before each
// test.
std::vector<std::string> journal;

struct Settings {
  std::string name;
};

struct IGreeter {
  virtual ~IGreeter() = default;
  virtual std::string Greet() = 0;
};

// Offers three constructors on purpose. Registered without arguments, it must be built through the
// one taking Settings: if that is missing, the error names it, and the default constructor is not
// used instead.
struct Greeter : Owner, IGreeter {
  Greeter() = default;
  explicit Greeter(Settings settings) : settings(std::move(settings)) {}
  Greeter(int, int) {}
  std::string Greet() override { return settings.name; }
  void Dispose() { journal.push_back("dispose " + settings.name); }

  Settings settings;
};

// The constructor does the checking. One registration must give the same object as an interface,
// as its own type, as a Ref, as a shared pointer and through the container. A list without
// registrations is empty and no error.
struct TakesEveryForm {
  TakesEveryForm(IGreeter& plain, const Greeter& constant, Ref<IGreeter> ref,
                 const std::shared_ptr<Greeter>& shared, std::vector<IGreeter*> all,
                 std::vector<Ref<IStartable>> none, std::string given,
                 ServiceContainer& container) {
    EXPECT_EQ(&plain, &constant);
    EXPECT_EQ(&plain, ref.Get());
    EXPECT_EQ(&plain, shared.get());
    EXPECT_EQ(&plain, &container.Resolve<IGreeter>());
    EXPECT_TRUE(none.empty());
    journal = {given, plain.Greet()};
    for (IGreeter* each : all) journal.push_back(each->Greet());
  }
};

struct Launcher : Owner, IAsyncStartable, IStartable {
  // The unused parameter makes the launcher depend on the greeter, so the greeter is built before
  // it and disposed after it.
  explicit Launcher(IGreeter&) {}
  void Start() override { journal.push_back("start"); }
  Task<> StartAsync(CancellationToken token) override {
    journal.push_back("start async");
    token.OnCancel({this, [] { journal.push_back("cancel"); }});
    co_await Seconds(1);
    // Must never be reached: the scope ends during the wait, which cancels the coroutine.
    journal.push_back("too late");
  }
  void Dispose() { journal.push_back("dispose launcher"); }
};

struct FailsToInitialize : IInitializable {
  void Initialize() override {
    journal.push_back("initialize");
    // The error has to be caught and reported without keeping the launcher from starting.
    throw std::runtime_error("no luck");
  }
};

class OuterScope : public LifetimeScope {
  void Configure(ContainerBuilder& builder) override {
    builder.Register<Greeter>(Settings{"outer"}).As<IGreeter>();
  }
  ENGINE_COMPONENT(OuterScope, LifetimeScope);
};

class InnerScope : public LifetimeScope {
  void Configure(ContainerBuilder& builder) override {
    builder.Register<Launcher>();
    builder.Register<FailsToInitialize>();
    builder.Built.Add(this, [] { journal.push_back("built"); });
  }
  ENGINE_COMPONENT(InnerScope, LifetimeScope);
};

class Door : public Component, public IInjectable {
  void Inject(ServiceContainer& services) override {
    journal.push_back("inject " + services.Resolve<IGreeter>().Greet());
  }
  ENGINE_COMPONENT(Door, Component);
};

class InjectionTest : public EngineTest {
 protected:
  InjectionTest() { journal.clear(); }
};

TEST_F(InjectionTest, FillsEveryFormOfParameterFromTheNearestScope) {
  ContainerBuilder outer, inner;
  outer.RegisterInstance(Settings{"outer"});
  outer.Register<Greeter>().As<IGreeter>();
  inner.RegisterInstance(std::make_shared<Settings>("inner"));
  inner.Register<Greeter>().As<IGreeter>();
  inner.Register<Greeter>(Settings{"last"}).As<IGreeter>();
  inner.Register<TakesEveryForm>(std::string("given"));
  auto parent = outer.Build();
  auto child = inner.Build(parent.get());

  child->Resolve<TakesEveryForm>();
  // A single parameter takes the last registration of the nearest scope, "last". The list runs
  // from the parent's service to the inner ones in order of registration: "outer", "inner",
  // "last". The inner Settings win over the outer ones for the first inner greeter.
  EXPECT_THAT(journal, ElementsAre("given", "last", "outer", "inner", "last"));
  EXPECT_EQ(parent->TryResolve<TakesEveryForm>(), nullptr);
}

TEST_F(InjectionTest, NamesWhatIsMissingAndWhatNeedsItself) {
  ContainerBuilder builder;
  builder.Register<Greeter>();
  builder.RegisterFactory(
      [](ServiceContainer& services) { return services.TryResolve<Launcher>(); });
  auto container = builder.Build();
  EXPECT_THAT([&] { container->Resolve<Greeter>(); },
              ThrowsMessage<InjectionError>(testing::ContainsRegex("Settings, for .*Greeter")));
  EXPECT_THAT([&] { container->Resolve<Launcher>(); },
              ThrowsMessage<InjectionError>(HasSubstr("Launcher needs itself")));
}

TEST_F(InjectionTest, AScopeRunsItsPhasesInOrderAndEndsWithItsParent) {
  LoadYaml(R"(
    - {name: Outer, components: [OuterScope: {_autoBuild: true}]}
    - name: Inner
      components: [InnerScope: {_autoBuild: true, _parentPath: Outer, _injectedObjects: [/House]}]
    - {name: House, children: [{name: Door, active: false, components: [Door: {}]}]}
  )");
  // Takes the journal and leaves it empty for the second half. The door is inactive and lies below
  // the listed object, yet it is injected, with the greeter of the outer scope.
  EXPECT_THAT(std::exchange(journal, {}),
              ElementsAre("built", "inject outer", "initialize", "start", "start async"));
  EXPECT_THAT(TakeCaughtErrors(), ElementsAre(HasSubstr("no luck")));

  Get("Outer").Destroy();
  // Longer than the one second the launcher waits, so a missed cancellation would show up as "too
  // late".
  RunFor(2);
  EXPECT_THAT(journal, ElementsAre("cancel", "dispose launcher", "dispose outer"));
  EXPECT_THROW(Get<InnerScope>("Inner").Build(), InjectionError);
  EXPECT_FALSE(Get<InnerScope>("Inner").IsBuilt());
}

}  // namespace
