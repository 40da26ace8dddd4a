#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/rooms/remote_call.h"
#include "engine/rooms/room_listener.h"
#include "engine/scene/clock.h"
#include "engine/scene/object.h"

namespace engine {

class RoomClient;

// Ties an object to its copies on the room's other clients. A `NetworkScene` adds it.
class NetworkView : public Component {
 public:
  NetworkView(wire::ViewId id, bool mine) : id_(id), mine_(mine) {}

  // The player who spawned the object; nobody, for one of the scene's own.
  PlayerId Owner() const { return id_.owner; }
  bool IsMine() const { return mine_; }

  // The position and facing that the owner streamed last. Empty on the owner's copy, and until the
  // first arrives. Following it is up to the object.
  const std::optional<Placement>& Streamed() const { return streamed_; }

  // To every copy, this one included. A call against its declaration is logged and goes nowhere.
  template <class... Kinds>
  void Send(const RemoteCall<Kinds...>& call, const typename Kinds::Type&... arguments) {
    std::vector<wire::Value> values = call.Encode(arguments...);
    const bool wellFormed = call.Decode(values).has_value();
    Send(call.Terms(), std::move(values), wellFormed);
  }

  // `handler` is a method of `receiver` or a lambda. It takes the call's arguments, after a
  // `const RoomPlayer&` if it wants to know the sender, and is called while `receiver` lives.
  // It replaces any handler that `receiver` had for this call.
  template <class Receiver, class Handler, class... Kinds>
  void On(const RemoteCall<Kinds...>& call, Receiver& receiver, Handler handler) {
    auto run = [call, handler = Bound(receiver, handler)](const RoomPlayer& sender,
                                                          std::span<const wire::Value> values) {
      const auto arguments = call.Decode(values);
      if (!arguments) return false;
      if constexpr (std::is_invocable_v<decltype(handler), const typename Kinds::Type&...>) {
        std::apply(handler, *arguments);
      } else {
        std::apply(std::bind_front(handler, std::cref(sender)), *arguments);
      }
      return true;
    };
    Add({call.Terms(), receiver, std::move(run)});
  }

  void OnFrameEnd(float dt) override;

 private:
  friend class NetworkScene;

  struct Binding {
    CallTerms terms;
    Ref<Component> receiver;
    // False, with nothing done, when the arguments are not as declared.
    std::function<bool(const RoomPlayer&, std::span<const wire::Value>)> run;
  };

  template <class Receiver, class Handler>
  static auto Bound(Receiver& receiver, Handler handler) {
    if constexpr (std::is_member_function_pointer_v<Handler>) {
      return std::bind_front(handler, &receiver);
    } else {
      return handler;
    }
  }

  void Add(Binding binding);
  void Send(const CallTerms& terms, std::vector<wire::Value> values, bool wellFormed);
  // What is wrong with the call, if it was not delivered.
  std::optional<std::string_view> Deliver(const RoomPlayer& sender, const wire::Call& call);
  // False when the sender is too far ahead of the call's rate.
  bool Charge(PlayerId sender, const CallTerms& terms);
  RoomClient& rooms() const;

  const wire::ViewId id_;
  const bool mine_;
  // Shared, so that a handler outlasts being replaced while it runs.
  std::vector<std::shared_ptr<const Binding>> bindings_;
  // By sender and call; runs ahead of the clock as calls arrive.
  std::map<std::pair<PlayerId, std::string_view>, Ticks> paidUntil_;
  std::optional<Placement> streamed_;
  float untilNextPose_ = 0;
};

}  // namespace engine
