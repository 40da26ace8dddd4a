/*
 * Turns a line of JSON into a call on the driver and the outcome into a line of JSON. Answer
 * parses the line and hands it to a Command, which picks the action by the first word and reads
 * the others by position. Refusals and JSON errors come back as exceptions, which Answer turns
 * into an object with ok set to false. The commands that read objects or preferences return data
 * of their own; the others answer with an empty object, to which ok is added.
 */
#include "drive/commands.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/animation/animator.h"
#include "engine/animation/rig.h"
#include "engine/render/graphic.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/stage.h"

namespace drive {

using namespace engine;
using Json = nlohmann::json;

namespace {

// The shortest decimal that is this float, instead of its double's seventeen digits.
double Tidy(float value) { return std::stod(fmt::format("{}", value)); }
Json Pair(Vec2 v) { return {Tidy(v.x), Tidy(v.y)}; }

Json Describe(const Object& object) {
  const Affine toScreen = ScreenFrame(object);
  Json json{{"path", PathOf(object)},
            {"name", object.name},
            {"tag", object.tag()},
            {"x", Tidy(object.Position().x)},
            {"y", Tidy(object.Position().y)},
            {"screen", Pair(toScreen.origin)}};
  if (const auto* widget = object.Find<Widget>()) {
    // This is the upright box around the widget on the screen: one of 100 by 50, turned by a
    // quarter at scale 1, is reported as 50 by 100.
    json["size"] = Pair(toScreen.Bounds(widget->Area()).Size());
  } else if (const auto* collider = object.Find<Collider>()) {
    const Shape& shape = collider->shape;
    // The radius is included, so a round shape without a size of its own still reports one.
    json["size"] = Pair(toScreen.Bounds(Rect::Around({}, shape.size).Grown(shape.radius)).Size());
  }
  if (const auto* label = object.Find<Label>()) json["text"] = label->text;
  // On an object that has both, the text of the field replaces that of the label, just as a rig's
  // sheet replaces an image's sprite below.
  if (const auto* field = object.Find<InputField>()) json["text"] = field->text;
  if (const auto* graphic = object.Find<Graphic>()) json["fill"] = Tidy(graphic->fill);
  if (const auto* button = object.Find<Button>()) json["interactable"] = button->IsInteractable();
  if (const auto* image = object.Find<Image>()) json["sprite"] = image->sprite;
  if (const auto* rig = object.Find<Rig>()) json["sprite"] = rig->sheet;
  if (const auto* animator = object.Find<Animator>()) json["clip"] = animator->clip().name;
  return json;
}

// Holds one command for one run. Word 0 is its name and the arguments start at 1.
class Command {
 public:
  Command(Driver& driver, Json words) : driver_(driver), words_(std::move(words)) {}

  Json Run() {
    const std::string name = Text(0);
    Input& input = driver_.game().input();
    if (name == "objects") return Objects();
    if (name == "pref") return Pref();

    if (name == "load") {
      driver_.Load(Text(1));
    } else if (name == "step") {
      driver_.Step(Duration(1));
    } else if (name == "wait") {
      driver_.Wait(Duration(1));
    } else if (name == "tap") {
      driver_.Tap(Text(1));
    } else if (name == "touch") {
      input.Touch(Finger(1), Point(2));
    } else if (name == "lift") {
      input.Lift(Finger(1));
    } else if (name == "axis") {
      // Values outside the range are pulled to its ends and not refused: 3 becomes 1.
      input.horizontal = std::clamp(Number(1), -1.f, 1.f);
    } else if (name == "type") {
      driver_.Type(Text(1));
    } else if (name == "place") {
      driver_.First(Text(1)).SetPosition(Point(2));
    } else if (name == "save") {
      if (!driver_.prefs().Save()) throw Refused("the save failed: " + driver_.prefs().SaveFault());
    } else if (name == "shot") {
      driver_.Shot(Text(1));
    } else {
      throw Refused("unknown command " + name);
    }
    return Json::object();
  }

 private:
  // A missing word or one of the wrong type throws a JSON exception here, which Answer reports as
  // a malformed command. That is why the commands do not count their words first.
  std::string Text(size_t i) const { return words_.at(i); }
  Input::Finger Finger(size_t i) const { return std::lround(Number(i)); }
  Vec2 Point(size_t i) const { return {Number(i), Number(i + 1)}; }

  float Number(size_t i) const {
    constexpr double kLargest = 1e6;
    const double value = words_.at(i);
    // Compared as a double, before the narrowing, so the limit applies to the number as it was
    // written.
    if (std::abs(value) > kLargest) throw Refused("the number is too large");
    return static_cast<float>(value);
  }

  double Duration(size_t i) const {
    // Number is called for its limit and the sign; the result is the double itself, so the
    // duration is not rounded to a float.
    if (Number(i) < 0) throw Refused("time cannot run backwards");
    return words_.at(i);
  }

  Json Objects() const {
    // Positions are read straight from the objects, so the layout has to be brought up to date
    // first.
    driver_.LayOut();
    Json objects = Json::array();
    for (const Object* each : words_.size() > 1 ? driver_.Select(Text(1)) : driver_.AllObjects()) {
      objects.push_back(Describe(*each));
    }
    return {{"scene", driver_.SceneName()}, {"objects", std::move(objects)}};
  }

  Json Pref() const {
    const std::string key = Text(1);
    // Writing comes before reading, so the answer shows what is stored afterwards, and null after
    // a deletion.
    if (words_.size() > 2) WritePref(key, words_[2]);
    const auto value = driver_.prefs().Get(key);
    if (!value) return {{"value", nullptr}};
    if (const float* number = std::get_if<float>(&*value)) return {{"value", Tidy(*number)}};
    return {{"value", std::visit([](const auto& held) { return Json(held); }, *value)}};
  }

  void WritePref(const std::string& key, const Json& value) const {
    Preferences& prefs = driver_.prefs();
    if (value.is_null()) {
      prefs.Delete(key);
    } else if (value.is_string()) {
      prefs.SetString(key, value.get<std::string>());
    } else if (value.is_number_float()) {
      // The way a number is written decides its type: 1.0 is stored as a float and 1 as an int.
      prefs.SetFloat(key, value);
    } else if (value.is_boolean() || value.get<double>() == value.get<int>()) {
      // Booleans are tested first because reading one as a double would throw; true is stored as
      // 1. For whole numbers, the comparison finds those that an int cannot hold: 3000000000
      // changes on the way to int and is refused.
      prefs.SetInt(key, value);
    } else {
      throw Refused("the number does not fit an int");
    }
  }

  Driver& driver_;
  Json words_;
};

}  // namespace

std::string Answer(Driver& driver, const std::string& line) {
  Json answer;
  try {
    answer = Command(driver, Json::parse(line)).Run();
    answer["ok"] = true;
  } catch (const Refused& error) {
    answer = {{"ok", false}, {"error", error.what()}};
  } catch (const Json::exception& error) {
    answer = {{"ok", false}, {"error", std::string("malformed command: ") + error.what()}};
  }
  // An indent of -1 keeps the answer on one line. Names and texts may hold broken UTF-8, which is
  // replaced here; with the default handler, dump would throw, and outside the try block.
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace drive
