/*
 * Runs a text script of commands against a game reached through GameHost and reports what held and
 * what did not. Run reads a line, Split cuts it into words and Execute finds the handler by the
 * first word; the Outcome it returns decides what is printed, what is counted and whether the
 * script goes on. Handlers look objects up through Resolve and fields through ReadField. The game
 * starts lazily, on the first command that lets time pass or loads a screen, and since a frame may
 * end it, the input handlers ask the host for the engine again after stepping.
 */
#include "engine/automation/driver.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <istream>
#include <limits>
#include <ostream>
#include <sstream>

#include "engine/draw/text_fit.h"
#include "engine/engine.h"
#include "engine/input/shapes.h"
#include "engine/scene/components.h"
#include "engine/scene/registry.h"
#include "engine/scene/world_commands.h"
#include "engine/services.h"
#include "engine/store/clock.h"
#include "engine/store/log.h"
#include "engine/store/store.h"

namespace eng {

// What a command came to. Done and Value are neither passes nor failures, Held counts as a pass,
// and Failed is counted while the script goes on. Error means the command could not be carried out
// at all; it ends the run with exit code 2.
struct ScriptDriver::Outcome {
  enum Kind { Done, Value, Held, Failed, Error } kind = Done;
  std::string text;
  static Outcome Ok() { return {}; }
  static Outcome Val(std::string v) { return {Value, std::move(v)}; }
  static Outcome Pass() { return {Held, {}}; }
  static Outcome Fail(std::string why) { return {Failed, std::move(why)}; }
  static Outcome Err(std::string why) { return {Error, std::move(why)}; }
  // The message is an argument, so callers build it even when the check holds; it must not rely on
  // the check having failed.
  static Outcome Check(bool held, std::string why) { return held ? Pass() : Fail(std::move(why)); }
};

namespace {

using Outcome = ScriptDriver::Outcome;

// The whole word has to be a number: "1.5x" leaves text behind and is refused. So are "nan" and
// "inf", which strtod itself accepts. *out is written only on success.
bool ParseDouble(const std::string& s, double* out) {
  if (s.empty()) return false;
  char* end = nullptr;
  // strtod sets errno on a range error but does not clear it, so an old value would make a good
  // number look bad.
  errno = 0;
  double v = std::strtod(s.c_str(), &end);
  if (*end != 0 || errno != 0 || !std::isfinite(v)) return false;
  *out = v;
  return true;
}

// Frame counts are ints: a count past the range is refused, never wrapped.
constexpr double kMaxFrames = std::numeric_limits<int>::max();

Outcome OutOfRange(const std::string& word, const std::string& range) {
  return Outcome::Err(Str(word, " is out of range (", range, ")"));
}

// Base 10 and whole words only, so "3.0" is refused here; callers that accept it try ParseDouble
// next. A number beyond 64 bits is refused through errno, and SetInt tells that case apart by
// looking at the characters.
bool ParseInt(const std::string& s, long long* out) {
  if (s.empty()) return false;
  char* end = nullptr;
  errno = 0;
  long long v = std::strtoll(s.c_str(), &end, 10);
  if (*end != 0 || errno != 0) return false;
  *out = v;
  return true;
}

// Escapes just the two characters that Split unescapes, so a quoted text can be pasted back into a
// script as one word: a"b becomes "a\"b".
std::string Quote(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

// Six significant digits hide the noise of a float widened to double: 0.1f prints as 0.1, not
// 0.10000000149. Large values lose digits in turn, 1234567 printing as 1.23457e+06.
std::string FormatFloat(double v) {
  std::ostringstream s;
  s.precision(6);
  s << v;
  return s.str();
}

std::string FormatValue(const FieldValue& v) {
  // One overload for each alternative. A missing one can still compile through a conversion:
  // without the SceneObject* overload a pointer would turn into bool and print as true.
  struct {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(bool b) const { return b ? "true" : "false"; }
    std::string operator()(int i) const { return std::to_string(i); }
    std::string operator()(float f) const { return FormatFloat(f); }
    std::string operator()(const std::string& s) const { return s; }
    std::string operator()(SceneObject* o) const { return o ? o->Path() : "null"; }
  } visit;
  return std::visit(visit, v);
}

// How a value reads in a message: texts quoted, the rest as written.
std::string Shown(const FieldValue& v) {
  // The quotes also keep the text "null" apart from a null value, which is printed bare.
  if (auto* s = std::get_if<std::string>(&v)) return Quote(*s);
  return FormatValue(v);
}

std::string Lower(std::string s) {
  // tolower is undefined for negative values other than EOF, and a plain char beyond ASCII may be
  // negative, hence the cast through unsigned char.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// "(1, 2)", "1,2", "[1 2 3]": the numbers of a vector or colour as a script may write them.
bool ParseNumbers(std::string s, std::vector<double>* out) {
  // "(1, 2)" loses its brackets, the comma becomes a space and the words 1 and 2 are parsed.
  // Brackets that do not pair, as in "(1,2]", stay in and make the first word fail. Empty brackets
  // count as failure, and after a failure *out may hold the numbers read so far.
  out->clear();
  if (s.size() >= 2 &&
      ((s.front() == '(' && s.back() == ')') || (s.front() == '[' && s.back() == ']')))
    s = s.substr(1, s.size() - 2);
  for (char& c : s)
    if (c == ',') c = ' ';
  std::istringstream in(s);
  std::string word;
  while (in >> word) {
    double d;
    if (!ParseDouble(word, &d)) return false;
    out->push_back(d);
  }
  return !out->empty();
}

// "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" (any case) or 3-4 numbers 0..1, as 0..1 channels.
bool ParseColour(const std::string& s, std::vector<double>* rgba) {
  // Channels not written keep 1, so a colour without alpha is opaque.
  rgba->assign(4, 1.0);
  if (!s.empty() && s[0] == '#') {
    std::string hex = s.substr(1);
    if (hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return false;
    // The short forms double each digit: "#f80" becomes ff8800 and then 1, 0.533, 0 with alpha 1.
    if (hex.size() == 3 || hex.size() == 4) {
      std::string wide;
      for (char c : hex) wide += std::string(2, c);
      hex = wide;
    }
    if (hex.size() != 6 && hex.size() != 8) return false;
    for (size_t i = 0; i * 2 < hex.size(); ++i)
      (*rgba)[i] = std::strtol(hex.substr(i * 2, 2).c_str(), nullptr, 16) / 255.0;
    return true;
  }
  std::vector<double> n;
  if (!ParseNumbers(s, &n) || n.size() < 3 || n.size() > 4) return false;
  for (size_t i = 0; i < n.size(); ++i) (*rgba)[i] = n[i];
  return true;
}

// The tolerance is absolute up to 1 and relative to b above it. With 1e-4, a wanted 0.5 allows
// 0.0001 of difference and a wanted 200 allows 0.02.
bool Near(double a, double b, double tolerance) {
  return std::fabs(a - b) <= tolerance * std::max(1.0, std::fabs(b));
}

// Does a field's value hold what the script wrote? Numbers compare by value, colours and
// vectors by their numbers whatever the spelling, enums by name or number.
bool Matches(const FieldValue& v, const std::string& want, const FieldInfo* fi) {
  if (std::holds_alternative<std::monostate>(v)) return want == "null";
  // Some flags are written as 0/1 by the game's screens; accept either spelling.
  if (auto* b = std::get_if<bool>(&v)) {
    const std::string w = Lower(want);
    // Words other than these four match neither state, so a typo makes the check fail whatever the
    // flag holds.
    return *b ? (w == "true" || w == "1") : (w == "false" || w == "0");
  }
  if (auto* i = std::get_if<int>(&v)) {
    double d;
    // Compared as doubles, so "3.0" matches an int 3 and "3.5" does not match any int.
    return ParseDouble(want, &d) && d == *i;
  }
  if (auto* f = std::get_if<float>(&v)) {
    double d;
    // A float holding 0.1 is not equal to the double 0.1, so an exact comparison would fail on
    // most decimals.
    return ParseDouble(want, &d) && Near(*f, d, 1e-4);
  }
  if (auto* s = std::get_if<std::string>(&v)) {
    // Equal text wins before any reading as enum, colour or vector.
    if (*s == want) return true;
    long long n;
    // An enum field arrives as the name of its value. With the names Off, On a script may write 1
    // for On; the range test comes before the lookup, so 2 or -1 simply does not match.
    if (fi && fi->kind == FieldKind::Enum && ParseInt(want, &n))
      return n >= 0 && n < static_cast<long long>(fi->enumNames.size()) && fi->enumNames[n] == *s;
    std::vector<double> have, wanted;
    // The held value, not the wanted one, decides whether this is a colour. From here on, a wanted
    // text that is no colour is a mismatch.
    if (!s->empty() && s->front() == '#') {
      if (!ParseColour(*s, &have) || !ParseColour(want, &wanted)) return false;
      // The allowance is one and a half steps of an 8-bit channel, about 0.0059. A held 80 in hex
      // is 128/255 = 0.50196, so it matches a wanted 0.5.
      for (size_t k = 0; k < 4; ++k)
        if (std::fabs(have[k] - wanted[k]) > 1.5 / 255) return false;
      return true;
    }
    // Vectors need the same count of numbers: "(1, 2)" matches "1 2" but not "1 2 0".
    if (!s->empty() && s->front() == '(' && ParseNumbers(*s, &have) &&
        ParseNumbers(want, &wanted) && have.size() == wanted.size()) {
      for (size_t k = 0; k < have.size(); ++k)
        if (!Near(have[k], wanted[k], 1e-4)) return false;
      return true;
    }
    return false;
  }
  if (auto* o = std::get_if<SceneObject*>(&v)) {
    if (!*o) return want == "null";
    const std::string path = (*o)->Path();
    // An object may be wanted by bare name, by path, or by path with a leading slash. The bare
    // name does not prove which of several objects sharing it is held.
    return want == (*o)->name || want == path || want == "/" + path;
  }
  return false;
}

// Every object at a path of names below `level`; siblings may share a name, so all branches count.
void ObjectsAtPath(const std::vector<std::unique_ptr<SceneObject>>& level,
                   const std::vector<std::string>& parts, size_t i,
                   std::vector<SceneObject*>* out) {
  for (auto& o : level) {
    // An object waiting to be destroyed is passed over with everything below it. parts[i] needs a
    // non-empty path, which the overload below makes sure of.
    if (o->destroyPending() || o->name != parts[i]) continue;
    if (i + 1 == parts.size())
      out->push_back(o.get());
    else
      ObjectsAtPath(o->children(), parts, i + 1, out);
  }
}

// Collects matches from the active scene and the persistent one, so the same path in both gives
// two objects, which Resolve reports as ambiguous.
std::vector<SceneObject*> ObjectsAtPath(Engine& e, const std::vector<std::string>& parts) {
  std::vector<SceneObject*> out;
  if (parts.empty()) return out;
  if (Scene* s = e.activeScene()) ObjectsAtPath(s->roots(), parts, 0, &out);
  ObjectsAtPath(e.persistentScene().roots(), parts, 0, &out);
  return out;
}

// Returns all the matches instead of the first, so the caller can tell none, one and several
// apart.
std::vector<SceneObject*> ObjectsNamed(Engine& e, const std::string& name) {
  std::vector<SceneObject*> out;
  e.ForEachObject([&](SceneObject& o) {
    if (!o.destroyPending() && o.name == name) out.push_back(&o);
  });
  return out;
}

// The component of TARGET itself, else the only one below it (a button's label, an icon's image).
template <class T>
T* OwnOrOnlyBelow(SceneObject* o, size_t* below) {
  // *below is written only when the object has no such component of its own, so callers start it
  // at 0. On a null return it tells nothing found (0) from too many to choose (2 or more).
  if (auto* t = o->GetComponent<T>()) return t;
  std::vector<T*> all;
  o->GetComponentsInChildren<T>(&all, true);
  *below = all.size();
  return all.size() == 1 ? all[0] : nullptr;
}

// ReadField relies on this to allow an index and to check its bounds. An array kind missing from
// this list would be refused as "not an array".
bool IsArrayKind(FieldKind k) {
  switch (k) {
    case FieldKind::ObjectArray:
    case FieldKind::PictureArray:
    case FieldKind::SoundArray:
    case FieldKind::IntArray:
    case FieldKind::FloatArray:
    case FieldKind::TextArray:
      return true;
    default:
      return false;
  }
}

using FieldRef = ScriptDriver::FieldRef;

// Names as in code: letters, digits and underscores, not starting with a digit. A text with a
// space or a second dot therefore does not pass for Type.field.
bool Identifier(const std::string& s) {
  if (s.empty() || std::isdigit(static_cast<unsigned char>(s[0]))) return false;
  for (char c : s)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  return true;
}

// Splits at the first dot: "Shop.items[2]" gives type Shop, field items, index 2, and "Shop.items"
// gives index -1, meaning the field as a whole. *out is written only once the whole text has
// passed.
bool ParseFieldRef(const std::string& s, FieldRef* out) {
  size_t dot = s.find('.');
  if (dot == std::string::npos) return false;
  std::string field = s.substr(dot + 1);
  int index = -1;
  if (size_t open = field.find('['); open != std::string::npos) {
    // There must be a character between the brackets and nothing after them. For "items[2]", open
    // is 5 and the size 8, so 7 > 7 is false and it passes; for "items[]" 7 > 6 refuses it.
    if (field.back() != ']' || open + 2 > field.size() - 1) return false;
    std::string digits = field.substr(open + 1, field.size() - open - 2);
    // Nine digits at most, so the largest index, 999999999, fits an int and atoi cannot overflow.
    if (digits.empty() || digits.size() > 9 ||
        digits.find_first_not_of("0123456789") != std::string::npos)
      return false;
    index = std::atoi(digits.c_str());
    field = field.substr(0, open);
  }
  if (!Identifier(s.substr(0, dot)) || !Identifier(field)) return false;
  out->type = s.substr(0, dot);
  out->field = field;
  out->index = index;
  return true;
}

// Separates a field from a settings key that merely has a dot in it: unless the registry knows the
// type or the static field, Get treats the text as a key. *ref may be filled even when this
// returns false.
bool IsFieldForm(const std::string& s, FieldRef* ref) {
  return ParseFieldRef(s, ref) &&
         (Registry::Get().Find(ref->type) || Registry::Get().FindStatic(ref->type, ref->field));
}

std::string TypeName(const Component* c) { return c->type() ? c->type()->name : std::string("?"); }

// Takes the first component whose type passes IsA, so a request need not name the component's
// exact type. Components without type information are passed over.
Component* ComponentOn(SceneObject* o, const TypeInfo* ti) {
  for (auto& c : o->components())
    if (c->type() && c->type()->IsA(ti)) return c.get();
  return nullptr;
}

// Recurses through the whole subtree. Keys for tag, scale, rotation and enabled are written only
// when they differ from the default, so a reader of the JSON must take a missing key as that
// default.
nlohmann::json DumpObject(const SceneObject& o) {
  nlohmann::json j;
  j["name"] = o.name;
  if (o.tag != "Untagged") j["tag"] = o.tag;
  // "active" is the object's own flag, while "shown" is what IsShown reports, so the two may
  // differ.
  j["active"] = o.activeSelf();
  j["shown"] = o.IsShown();
  j["pos"] = {o.localPosition.x, o.localPosition.y};
  if (o.localScale.x != 1 || o.localScale.y != 1) j["scale"] = {o.localScale.x, o.localScale.y};
  if (o.localRotation != 0) j["rot"] = o.localRotation;
  nlohmann::json comps = nlohmann::json::array();
  for (auto& c : o.components()) {
    nlohmann::json cj;
    cj["type"] = TypeName(c.get());
    if (!c->enabled) cj["enabled"] = false;
    if (auto* img = dynamic_cast<const Image*>(c.get())) cj["picture"] = img->picture.path;
    if (auto* txt = dynamic_cast<const Text*>(c.get())) cj["text"] = txt->text;
    if (auto* b = dynamic_cast<const Button*>(c.get())) cj["interactable"] = b->interactable;
    comps.push_back(cj);
  }
  j["components"] = comps;
  if (o.ChildCount() > 0) {
    nlohmann::json kids = nlohmann::json::array();
    for (auto& ch : o.children()) kids.push_back(DumpObject(*ch));
    j["children"] = kids;
  }
  return j;
}

// Letters must be upper case: "A" is a key, "a" is not.
bool KnownKey(const std::string& k) {
  if (k == "Back" || k == "Space" || k == "Return") return true;
  return k.size() == 1 && ((k[0] >= 'A' && k[0] <= 'Z') || (k[0] >= '0' && k[0] <= '9'));
}

}  // namespace

ScriptDriver::ScriptDriver(GameHost& host, std::ostream& out, std::ostream& err)
    : host_(host), out_(out), err_(err) {
  logObserver_ = Log::AddObserver([this](std::string_view line) {
    // Pairs with the lock in ExpectLog: a line logged on another thread cannot grow the list while
    // it is being searched.
    std::lock_guard lock(logMu_);
    log_.emplace_back(line);
  });
}

// The observer captures this, so it has to be removed before the driver's memory goes away.
ScriptDriver::~ScriptDriver() { Log::RemoveObserver(logObserver_); }

// Cuts a line at spaces and tabs, a quoted part being one word: tap "Play Button" # go gives tap
// and Play Button. An empty pair of quotes still yields a word, an empty one. On failure *words
// holds the words read before the fault.
bool ScriptDriver::Split(const std::string& line, std::vector<std::string>* words,
                         std::string* error) {
  words->clear();
  size_t i = 0, n = line.size();
  while (i < n) {
    while (i < n && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i >= n) break;
    std::string w;
    // Quotes count only at the start of a word; in ab"c the quote is an ordinary character. A
    // quoted "#" also stays a word, as the comment test is made on unquoted words alone.
    if (line[i] == '"') {
      ++i;
      bool closed = false;
      while (i < n) {
        char c = line[i++];
        // A backslash escapes only a quote or another backslash. Before any other character it is
        // kept, so "C:\dir" arrives unchanged.
        if (c == '\\' && i < n && (line[i] == '"' || line[i] == '\\')) {
          w += line[i++];
        } else if (c == '"') {
          closed = true;
          break;
        } else {
          w += c;
        }
      }
      if (!closed) {
        *error = "a quote is not closed";
        return false;
      }
      // "ab"c is refused instead of being read as one word or two.
      if (i < n && line[i] != ' ' && line[i] != '\t') {
        *error = "text follows a closing quote";
        return false;
      }
    } else {
      while (i < n && line[i] != ' ' && line[i] != '\t') w += line[i++];
      // A lone "#" starts a comment to the end of the line ("#ff00ff" stays a word).
      if (w == "#") break;
    }
    words->push_back(std::move(w));
  }
  return true;
}

int ScriptDriver::RunText(const std::string& text) {
  std::istringstream in(text);
  return Run(in, false);
}

// Executes lines until the input ends, the host is stopping or a command errors. The counts and
// errored_ are members and are not reset here, so a second call on the same driver adds to them
// and an earlier error still gives exit code 2.
int ScriptDriver::Run(std::istream& in, bool interactive) {
  interactive_ = interactive;
  bool ended = false;
  std::string raw;
  int lineNo = 0;
  while (!ended && !host_.stopping() && std::getline(in, raw)) {
    // Blank and comment lines are counted too, so the number in a message matches the line in the
    // script.
    ++lineNo;
    std::string line = raw;
    if (lineNo == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0)
      line.erase(0, 3);  // a UTF-8 mark from an editor
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
      line.pop_back();
    size_t start = line.find_first_not_of(" \t");
    // At the start of a line any "#" makes a comment, even "#ff00ff"; inside a line Split wants
    // the "#" to stand alone. Lines that get past this have at least one word, which Execute
    // needs.
    if (start == std::string::npos || line[start] == '#') continue;
    line = line.substr(start);
    std::vector<std::string> words;
    std::string why;
    Outcome o;
    if (!Split(line, &words, &why)) {
      o = Outcome::Err(why);
    } else {
      // An exception from a handler or from game code ends the script like any other error, so the
      // summary and the exit code still come out.
      try {
        o = Execute(words);
      } catch (const std::exception& e) {
        o = Outcome::Err(std::string("the game threw: ") + e.what());
      } catch (...) {
        o = Outcome::Err("the game threw an unknown exception");
      }
    }
    // An interactive caller gets an ok or fail reply on out_ for each command. A script run writes
    // only values there, while failures go to err_ in both modes.
    switch (o.kind) {
      case Outcome::Done:
        if (interactive_) out_ << "ok\n";
        break;
      case Outcome::Held:
        ++passed_;
        if (interactive_) out_ << "ok\n";
        break;
      case Outcome::Value:
        if (interactive_)
          out_ << (o.text.empty() ? "ok" : "ok " + o.text) << "\n";
        else
          out_ << o.text << "\n";
        break;
      case Outcome::Failed:
        // A failed check does not stop the script, so one run can report several of them.
        ++failed_;
        err_ << "FAIL line " << lineNo << ": " << line << ": " << o.text << "\n";
        if (interactive_) out_ << "fail " << o.text << "\n";
        break;
      case Outcome::Error:
        errored_ = true;
        ended = true;
        err_ << "ERROR line " << lineNo << ": " << line << ": " << o.text << "\n";
        if (interactive_) out_ << "fail " << o.text << "\n";
        break;
    }
    // A program driving this through a pipe waits for the reply before sending the next line, so
    // nothing may linger in a buffer.
    out_.flush();
    err_.flush();
  }
  out_ << passed_ << " passed, " << failed_ << " failed\n";
  out_.flush();
  // Exit codes: 2 after an error, whatever the counts say, 1 when checks failed, 0 otherwise.
  if (errored_) return 2;
  return failed_ > 0 ? 1 : 0;
}

// Starts the game the first time a command lets time pass. Commands written before that, such as
// set-int or clock, thus act on the store and the clock before the game launches.
bool ScriptDriver::EnsureStarted(std::string* error) {
  if (launched_) return true;
  // Set before the attempt, so a failed launch is not tried again. Load and Restart set it as
  // well, which stops a later wait from launching over the game they started.
  launched_ = true;
  if (!host_.Launch(error)) {
    *error = "the game could not start: " + *error;
    return false;
  }
  // The screen now loaded has not had a frame. Step clears the flag and UntilScene reads it to
  // give such a screen its first frame.
  unframed_ = true;
  return true;
}

// The handlers pass frames through here and not straight to the host; otherwise unframed_ would
// stay set after the screen had already run.
void ScriptDriver::Step() {
  unframed_ = false;
  host_.Step();
}

void ScriptDriver::Advance(int frames) {
  for (int i = 0; i < frames; ++i) Step();
}

// Returns null when there is no engine, with an error that tells a game that has quit from one not
// started yet. Does not start the game itself.
Engine* ScriptDriver::Running(std::string* error) {
  Engine* e = host_.engine();
  if (!e)
    *error = host_.quit() ? "the game has quit (use restart)"
                          : "the game is not running yet (no time has passed)";
  return e;
}

// Reads TARGET in three ways: with a slash as a path, as Type.field when the registry knows it,
// else as an object's name. Each way must lead to exactly one object; on a null return *error says
// why.
SceneObject* ScriptDriver::Resolve(const std::string& target, std::string* error) {
  Engine* e = Running(error);
  if (!e) return nullptr;
  if (target.find('/') != std::string::npos) {
    std::vector<std::string> parts;
    std::istringstream in(target);
    // Empty steps are dropped, so "/Menu//Play" is the same as "Menu/Play". A lone "/" leaves no
    // steps and finds nothing.
    for (std::string part; std::getline(in, part, '/');)
      if (!part.empty()) parts.push_back(part);
    std::vector<SceneObject*> found = ObjectsAtPath(*e, parts);
    if (found.size() == 1) return found[0];
    if (found.size() > 1) {
      *error = Str(found.size(), " objects are at path ", target);
      return nullptr;
    }
    // Name the step that went wrong.
    size_t known = parts.empty() ? 0 : parts.size() - 1;
    // Shortens the path until the part before the missing step exists. For A/B/C with only A
    // present, known goes from 2 to 1 and the message says that A has no child named B.
    while (
        known > 0 &&
        ObjectsAtPath(*e, std::vector<std::string>(parts.begin(), parts.begin() + known)).empty())
      --known;
    std::string have;
    for (size_t k = 0; k < known; ++k) have += (k ? "/" : "") + parts[k];
    *error = "no object at path " + target;
    if (known > 0)
      *error += " (" + have + " has no child named " + parts[known] + ")";
    else if (!parts.empty())
      *error += " (no root object named " + parts[0] + ")";
    return nullptr;
  }
  FieldRef ref;
  if (ParseFieldRef(target, &ref)) {
    const TypeInfo* ti = Registry::Get().Find(ref.type);
    // Statics have no elements here: a reference with an index is looked up on a component only.
    const bool isStatic = ref.index < 0 && Registry::Get().FindStatic(ref.type, ref.field);
    const bool isField = isStatic || (ti && ti->FindField(ref.field));
    // An object whose own name has a dot in it is still found by name.
    if (isField || ((ti || Registry::Get().FindStatic(ref.type, ref.field)) &&
                    ObjectsNamed(*e, target).empty())) {
      // Reached when the field exists, or when the type is known and no object bears the dotted
      // name. In the second case ReadField fails and its message about the missing field is the
      // useful one.
      FieldValue v;
      if (!ReadField(ref, nullptr, &v, error)) return nullptr;
      auto* o = std::get_if<SceneObject*>(&v);
      if (!o) {
        *error = target + " does not hold an object";
        return nullptr;
      }
      // A null reference is an error for the callers, which need an object; the same return serves
      // both cases.
      if (!*o) *error = target + " is null";
      return *o;
    }
  }
  std::vector<SceneObject*> found = ObjectsNamed(*e, target);
  if (found.empty()) {
    *error = "no object named " + target;
    return nullptr;
  }
  if (found.size() > 1) {
    *error = Str(found.size(), " objects are named ", target, "; use a path");
    return nullptr;
  }
  return found[0];
}

// Reads Type.field from the component on `on`, or, when `on` is null, from the one live component
// of that type. *info is set only for a component's field and stays null for a static, so callers
// must be ready for null. With several live components it refuses to choose.
bool ScriptDriver::ReadField(const FieldRef& ref, SceneObject* on, FieldValue* out,
                             std::string* error, const FieldInfo** info) {
  const std::string label = ref.type + "." + ref.field;
  if (info) *info = nullptr;
  const StaticFieldInfo* st =
      ref.index < 0 ? Registry::Get().FindStatic(ref.type, ref.field) : nullptr;
  const TypeInfo* ti = Registry::Get().Find(ref.type);
  const FieldInfo* fi = ti ? ti->FindField(ref.field) : nullptr;
  // A class-wide field, unless the component on TARGET has its own field of that name.
  if (st && (!on || !fi)) {
    *out = st->get();
    return true;
  }
  if (!ti) {
    *error = "unknown component type " + ref.type;
    return false;
  }
  if (!fi) {
    *error = ref.type + " has no field " + ref.field;
    return false;
  }
  if (info) *info = fi;
  Component* c = nullptr;
  if (on) {
    c = ComponentOn(on, ti);
    if (!c) {
      *error = on->name + " has no " + ref.type + " component";
      return false;
    }
  } else {
    Engine* e = Running(error);
    if (!e) return false;
    std::vector<Component*> live = e->FindComponents(ref.type);
    if (live.empty()) {
      *error = "no live " + ref.type + " component";
      return false;
    }
    if (live.size() > 1) {
      *error = Str(live.size(), " live ", ref.type, " components; use expect-field-on");
      return false;
    }
    c = live[0];
  }
  if (!IsArrayKind(fi->kind) && ref.index >= 0) {
    *error = label + " is not an array";
    return false;
  }
  if (IsArrayKind(fi->kind) && ref.index >= 0) {
    // For an array field, index -1 yields the number of entries as an int. With 3 entries, index 2
    // is the last one allowed and 3 is refused before get is asked for it; a size that is not an
    // int counts as 0.
    FieldValue size = fi->get(*c, -1);
    int n = std::holds_alternative<int>(size) ? std::get<int>(size) : 0;
    if (ref.index >= n) {
      *error = Str(label, "[", ref.index, "] is out of range (", n, " entries)");
      return false;
    }
  }
  *out = fi->get(*c, ref.index);
  return true;
}

// Reads a key as the kind it holds, without the type-mismatch line a wrong guess would log.
ScriptDriver::StoredValue ScriptDriver::ReadKey(const std::string& key) {
  SettingsStore& s = host_.store();
  StoredValue v;
  switch (s.KindOf(key)) {
    case SettingsStore::Kind::Absent:
      break;
    case SettingsStore::Kind::Int:
      v.kind = StoredValue::Int;
      v.number = s.ReadInt(key, 0);
      break;
    case SettingsStore::Kind::Text:
      v.kind = StoredValue::Text;
      v.text = s.ReadText(key, "");
      break;
  }
  return v;
}

std::string ScriptDriver::StoredValue::Shown() const {
  // Keeps a missing key apart from an empty text, which shows as the text "".
  if (kind == Absent) return "no value";
  if (kind == Int) return std::to_string(number);
  return "the text " + Quote(text);
}

// Presses only where a touch would reach the target. A hidden, disabled or covered target is an
// Error, not a failed check, so the script stops there.
Outcome ScriptDriver::Tap(const std::string& target) {
  std::string why;
  SceneObject* o = Resolve(target, &why);
  if (!o) return Outcome::Err(why);
  Engine& e = *host_.engine();
  if (!o->IsShown()) return Outcome::Err(target + " is hidden");
  if (auto* b = o->GetComponent<Button>(); b && (!b->interactable || !b->enabled))
    return Outcome::Err(target + " is not interactable");
  // A picture inside a button: the click goes to that button.
  if (!o->GetComponent<Button>() && !o->GetComponent<PointerHandler>())
    for (SceneObject* p = o->parent(); p; p = p->parent())
      if (auto* b = p->GetComponent<Button>()) {
        // The nearest button above decides, and the search ends with it; buttons further up are
        // not asked.
        if (!b->interactable || !b->enabled)
          return Outcome::Err(
              Str(target, " is not interactable (its button ", p->Path(), " is not)"));
        break;
      }
  Vec2 c, size;
  if (!e.TouchRect(o, &c, &size)) return Outcome::Err(target + " has no touch area");
  SceneObject* hit = e.HitTest(c);
  // The hit may be the target or anything below it, such as a button's label, so the search goes
  // up from what was hit. If it never meets the target, something else lies on top.
  bool ours = false;
  for (SceneObject* p = hit; p; p = p->parent())
    if (p == o) ours = true;
  if (!ours)
    return Outcome::Err(
        hit ? Str(target, " is covered by ", hit->Path(), " at (", c.x, ", ", c.y, ")")
            : Str(target, " receives no touch at (", c.x, ", ", c.y, ")"));
  e.PointerDown(c);
  Step();
  // The frame after the press may have ended the game, so the engine is fetched again; the pointer
  // used above may be stale by now.
  if (Engine* now = host_.engine()) now->PointerUp(c);
  Step();
  return Outcome::Ok();
}

Outcome ScriptDriver::Drag(const Words& w) {
  double x, y, seconds = 0.5;
  if (!ParseDouble(w[2], &x) || !ParseDouble(w[3], &y) ||
      (w.size() == 5 && (!ParseDouble(w[4], &seconds) || seconds < 0)))
    return Usage(w[0]);
  // 2147483647 frames at 60 a second are 35791394 whole seconds, the bound given in the message.
  if (seconds * 60 > kMaxFrames) return OutOfRange(w[4], "0..35791394 seconds");
  std::string why;
  SceneObject* o = Resolve(w[1], &why);
  if (!o) return Outcome::Err(why);
  if (!o->IsShown()) return Outcome::Err(w[1] + " is hidden");
  Vec2 from, size;
  // An object without a touch area can still be dragged from its position. Unlike Tap, this makes
  // no hit test, so something lying on top receives the press instead.
  if (!host_.engine()->TouchRect(o, &from, &size)) from = Engine::WorldToScreen(o->Position());
  const Vec2 to{static_cast<float>(x), static_cast<float>(y)};
  host_.engine()->PointerDown(from);
  Step();
  // At least one move, so the pointer reaches the goal even with 0 seconds. The default of 0.5 s
  // gives 30 moves, and 32 frames with those of the press and the release.
  const int n = std::max(1, static_cast<int>(std::lround(seconds * 60)));
  for (int i = 1; i <= n; ++i) {
    // i starts at 1 and t ends at exactly 1: the first move already leaves the start and the last
    // lands on the goal.
    float t = static_cast<float>(i) / n;
    if (Engine* e = host_.engine()) e->PointerMove(from + (to - from) * t);
    Step();
  }
  if (Engine* e = host_.engine()) e->PointerUp(to);
  Step();
  return Outcome::Ok();
}

namespace {

// The screen point a finger aims at on an object: its touch area's centre, else its picture's.
Vec2 AimPoint(const Engine& e, const SceneObject* o) {
  Vec2 c, size;
  if (!e.TouchRect(o, &c, &size)) c = Engine::WorldToScreen(o->Position());
  return c;
}

// Two decimals with the trailing zeros cut: 540.00 gives 540 and 12.50 gives 12.5. The decimal
// point stops the cutting, so 100 keeps its zeros. -0.001 is printed as -0.00, cut to -0 and
// returned as 0.
std::string Coord(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  std::string s = buf;
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s == "-0" ? "0" : s;
}

}  // namespace

Outcome ScriptDriver::Position(const Words& w) {
  std::string why;
  SceneObject* o = Resolve(w[1], &why);
  if (!o) return Outcome::Err(why);
  // The point is in the same space the pointer commands use, so the two numbers can be given to
  // press or move. The object need not be shown.
  Vec2 p = AimPoint(*host_.engine(), o);
  return Outcome::Val(Coord(p.x) + " " + Coord(p.y));
}

// Sweeps TARGET's own centre over AREA's bounding rectangle, row by row, as a finger painting
// with a tool that rides off the finger would.
Outcome ScriptDriver::Scrub(const Words& w) {
  // Defaults: a sweep of 2 seconds with rows 8 apart.
  double seconds = 2, step = 8;
  if ((w.size() >= 4 && (!ParseDouble(w[3], &seconds) || seconds <= 0)) ||
      (w.size() >= 5 && (!ParseDouble(w[4], &step) || step <= 0)))
    return Usage(w[0]);
  if (seconds * 60 > kMaxFrames) return OutOfRange(w[3], "up to 35791394 seconds");
  std::string why;
  SceneObject* o = Resolve(w[1], &why);
  if (!o) return Outcome::Err(why);
  SceneObject* area = Resolve(w[2], &why);
  if (!area) return Outcome::Err(why);
  if (!o->IsShown()) return Outcome::Err(w[1] + " is hidden");
  Engine* e = host_.engine();
  Vec2 center, size;
  if (!e->TouchRect(area, &center, &size)) return Outcome::Err(w[2] + " has no touch area");
  const float left = center.x - size.x / 2, right = center.x + size.x / 2;
  const float top = center.y - size.y / 2, bottom = center.y + size.y / 2;
  // The sweep: rows `step` apart, alternating direction.
  std::vector<Vec2> corners;
  int row = 0;
  // Even rows run left to right and odd ones back, so only a short step joins them. A height of 16
  // with step 8 gives rows at 0, 8 and 16; the small margin keeps rounding from losing the last.
  // With a height of 20 the final 4 have no row of their own.
  for (float y = top; y <= bottom + 1e-3f; y += static_cast<float>(step), ++row) {
    corners.push_back({row % 2 ? right : left, y});
    corners.push_back({row % 2 ? left : right, y});
  }
  // The length includes the steps between rows: three rows of 100 joined by two steps of 8 make
  // 316. It turns time into distance below, so the pointer moves at an even speed.
  float length = 0;
  for (size_t i = 1; i < corners.size(); ++i) {
    Vec2 d = corners[i] - corners[i - 1];
    length += std::hypot(d.x, d.y);
  }
  const Vec2 from = AimPoint(*e, o);
  e->PointerDown(from);
  Step();
  // If the game quits during the sweep the command counts as done, here and in the loop below.
  if (!(e = host_.engine())) return Outcome::Ok();
  // A move on the spot and one more frame let the target take up its riding position before the
  // offset is measured.
  e->PointerMove(from);
  Step();
  if (!(e = host_.engine())) return Outcome::Ok();
  // If the target rides 50 above the finger, offset.y is -50 and the pointer is sent 50 lower than
  // each point of the sweep, so that the target itself passes over it.
  const Vec2 offset = AimPoint(*e, o) - from;  // where the target rides from the pointer
  const int n = std::max(1, static_cast<int>(std::lround(seconds * 60)));
  Vec2 last = corners[0] - offset;
  size_t seg = 1;
  float segStart = 0;  // path length where corners[seg - 1] sits
  // Runs from 0 to n inclusive, so both ends of the path are visited and n + 1 moves are made.
  for (int i = 0; i <= n; ++i) {
    const float at = length * static_cast<float>(i) / n;
    // Skips the segments already passed; the last one is never left. With rows of 100, steps of 8
    // and n = 120, frame 60 is at 158: the first row ends at 100, the step at 108, so the point is
    // 50 along the second row.
    while (seg + 1 < corners.size()) {
      Vec2 d = corners[seg] - corners[seg - 1];
      float l = std::hypot(d.x, d.y);
      if (at <= segStart + l) break;
      segStart += l;
      ++seg;
    }
    Vec2 p = corners[0];
    if (corners.size() > 1) {
      Vec2 d = corners[seg] - corners[seg - 1];
      float l = std::hypot(d.x, d.y);
      // A segment without length, as in an area of no width, would divide by zero. The clamp
      // absorbs rounding at the ends of a segment.
      float t = l > 0 ? std::clamp((at - segStart) / l, 0.f, 1.f) : 0.f;
      p = corners[seg - 1] + d * t;
    }
    last = p - offset;
    if (!(e = host_.engine())) return Outcome::Ok();
    e->PointerMove(last);
    Step();
  }
  // Released where the last move left the pointer, so lifting the finger adds no jump.
  if ((e = host_.engine())) e->PointerUp(last);
  Step();
  return Outcome::Ok();
}

Outcome ScriptDriver::Call(SceneObject* on, const std::string& method,
                           const std::vector<std::string>& args) {
  // Splits at the first dot, with text needed on both sides of it.
  size_t dot = method.find('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 == method.size())
    return Outcome::Err("expected Type.Method, found " + method);
  const std::string type = method.substr(0, dot), name = method.substr(dot + 1);
  const TypeInfo* ti = Registry::Get().Find(type);
  if (!ti) return Outcome::Err("unknown component type " + type);
  const MethodInfo* mi = ti->FindMethod(name);
  if (!mi) return Outcome::Err(type + " has no bound method " + name);
  std::string why;
  // With an object given, the component on it is used. Without one, exactly one live component of
  // the type must exist, as in ReadField.
  Component* c = nullptr;
  if (on) {
    c = ComponentOn(on, ti);
    if (!c) return Outcome::Err(on->name + " has no " + type + " component");
  } else {
    Engine* e = Running(&why);
    if (!e) return Outcome::Err(why);
    std::vector<Component*> live = e->FindComponents(type);
    if (live.empty()) return Outcome::Err("no live " + type + " component");
    if (live.size() > 1)
      return Outcome::Err(Str(live.size(), " live ", type, " components; use call-on"));
    c = live[0];
  }
  MethodArg arg;
  // The command table lets at most one argument through. When it is left out, the empty MethodArg
  // is passed on whatever kind the method takes.
  if (!args.empty()) {
    const std::string& a = args[0];
    long long i;
    double d;
    switch (mi->arg) {
      case ArgKind::None:
        return Outcome::Err(method + " takes no argument");
      case ArgKind::Int:
        // "3" passes here. "3.0" fails ParseInt but is whole as a double and becomes 3, while
        // "3.5" is refused. The 1e9 limit keeps the cast within int.
        if (ParseInt(a, &i) && i >= std::numeric_limits<int>::min() &&
            i <= std::numeric_limits<int>::max())
          arg = static_cast<int>(i);
        else if (ParseDouble(a, &d) && d == std::floor(d) && std::fabs(d) < 1e9)  // "3.0"
          arg = static_cast<int>(d);
        else
          return Outcome::Err(method + " takes an integer, found " + a);
        break;
      case ArgKind::Float:
        if (!ParseDouble(a, &d)) return Outcome::Err(method + " takes a number, found " + a);
        arg = static_cast<float>(d);
        break;
      case ArgKind::Text:
        arg = a;
        break;
      case ArgKind::Object: {
        SceneObject* o = Resolve(a, &why);
        if (!o) return Outcome::Err(why);
        arg = o;
        break;
      }
    }
  }
  // Called at once, with no frame after it: anything the method leaves to the next frame shows
  // only after a later wait.
  mi->call(*c, arg);
  return Outcome::Ok();
}

// ---- time and screens ----

Outcome ScriptDriver::Wait(const Words& w) {
  double v;
  // One handler serves both wait and frames, told apart by w[0]: wait takes fractions of a second,
  // frames only whole counts.
  if (!ParseDouble(w[1], &v) || v < 0) return Usage(w[0]);
  if (w[0] == "frames" && v != std::floor(v)) return Usage(w[0]);
  if (w[0] == "frames" && v > kMaxFrames) return OutOfRange(w[1], "0..2147483647 frames");
  if (w[0] == "wait" && v * 60 > kMaxFrames) return OutOfRange(w[1], "0..35791394 seconds");
  std::string why;
  if (!EnsureStarted(&why)) return Outcome::Err(why);
  // Rounded to the nearest frame: 0.5 s is 30 frames and 0.01 s is 1. A count of 0 steps nothing
  // but has still started the game above.
  Advance(w[0] == "wait" ? static_cast<int>(std::lround(v * 60)) : static_cast<int>(v));
  return Outcome::Ok();
}

Outcome ScriptDriver::UntilScene(const Words& w) {
  double limit = 30;
  if (w.size() == 3 && (!ParseDouble(w[2], &limit) || limit < 0)) return Usage(w[0]);
  if (limit * 60 > kMaxFrames) return OutOfRange(w[2], "0..35791394 seconds");
  std::string why;
  if (!EnsureStarted(&why)) return Outcome::Err(why);
  const int frames = static_cast<int>(std::lround(limit * 60));
  // The scene is tested before stepping, so one already active succeeds at once and one reached on
  // the very last allowed frame still counts. The default of 30 seconds is 1800 frames.
  for (int i = 0;; ++i) {
    Engine* e = host_.engine();
    if (e && e->activeSceneName() == w[1]) {
      // A screen switched in at the end of the last frame (or just loaded) has not had a frame
      // of its own yet (no Start, no Update); the player first sees it after one.
      if (i > 0 || unframed_) Step();
      return Outcome::Ok();
    }
    if (!e) return Outcome::Err(Str("the game quit before ", w[1], " was reached"));
    if (i >= frames)
      return Outcome::Err(Str(w[1], " not reached within ", FormatFloat(limit),
                              " s (the active scene is ", Quote(e->activeSceneName()), ")"));
    Step();
  }
}

Outcome ScriptDriver::ExpectScene(const Words& w) {
  Engine* e = host_.engine();
  // With no game running the active scene reads as empty, so this is a failed check that lets the
  // script go on, not an error.
  std::string active = e ? e->activeSceneName() : std::string();
  return Outcome::Check(active == w[1], Str("expected ", Quote(w[1]), ", found ", Quote(active)));
}

Outcome ScriptDriver::Load(const Words& w) {
  std::string why;
  // Marks the game as started, so a following wait continues from this screen instead of launching
  // the game's usual first one.
  launched_ = true;
  if (!host_.engine() && !host_.LaunchEmpty(&why)) return Outcome::Err(why);
  if (!host_.engine()->LoadSceneNow(w[1], &why))
    return Outcome::Err(Str(w[1], " did not load: ", why));
  unframed_ = true;
  return Outcome::Ok();
}

Outcome ScriptDriver::Restart(const Words&) {
  std::string why;
  CollectSounds();  // the old game's sounds were heard too
  launched_ = true;
  if (!host_.Restart(&why)) return Outcome::Err("the game could not start again: " + why);
  // The new game's first screen has not had a frame either, as after a launch.
  unframed_ = true;
  return Outcome::Ok();
}

Outcome ScriptDriver::Clock(const Words& w) {
  if (w[1] == "set") {
    DateTime t;
    if (!ParseIsoDateTime(w[2], &t))
      return Outcome::Err("expected YYYY-MM-DDTHH:MM:SS, found " + w[2]);
    // Setting the clock passes no frame; the game can notice it only when it next runs.
    host_.clock().SetLocal(t);
    return Outcome::Ok();
  }
  double s;
  if (w[1] == "advance" && ParseDouble(w[2], &s)) {
    // Milliseconds as a 64-bit count; about 292 million years either way.
    if (std::fabs(s) > 9.2e15) return OutOfRange(w[2], "within 9.2e15 seconds");
    // The limit above keeps the product in range: 9.2e15 s is 9.2e18 ms, just under the 64-bit
    // maximum of about 9.22e18. 1.5 s is 1500 ms, and a negative number is passed on as a negative
    // count.
    host_.clock().AdvanceMs(static_cast<int64_t>(std::llround(s * 1000)));
    return Outcome::Ok();
  }
  return Usage(w[0]);
}

// ---- input ----

Outcome ScriptDriver::TapCommand(const Words& w) { return Tap(w[1]); }

Outcome ScriptDriver::Pointer(const Words& w) {
  double x, y;
  if (!ParseDouble(w[1], &x) || !ParseDouble(w[2], &y)) return Usage(w[0]);
  std::string why;
  Engine* e = Running(&why);
  if (!e) return Outcome::Err(why);
  Vec2 p{static_cast<float>(x), static_cast<float>(y)};
  if (w[0] == "press") {
    e->PointerDown(p);
    pointerHeld_ = true;
  } else {
    e->PointerMove(p);
  }
  // Remembered because release takes no coordinates: it lifts the finger where the last press or
  // move left it.
  pointer_ = p;
  Step();
  return Outcome::Ok();
}

Outcome ScriptDriver::Release(const Words&) {
  std::string why;
  Engine* e = Running(&why);
  if (!e) return Outcome::Err(why);
  e->PointerUp(pointer_);
  pointerHeld_ = false;
  Step();
  return Outcome::Ok();
}

Outcome ScriptDriver::Key(const Words& w) {
  if (!KnownKey(w[1]))
    return Outcome::Err("unknown key " + w[1] + " (Back, Space, Return, A..Z, 0..9)");
  std::string why;
  Engine* e = Running(&why);
  if (!e) return Outcome::Err(why);
  // Sends the key going down and runs one frame; no key-up follows.
  e->KeyDown(w[1]);
  Step();
  return Outcome::Ok();
}

Outcome ScriptDriver::CallCommand(const Words& w) {
  // The word count is checked before handlers run, so w has at least two words and the range is
  // valid; with no ARG it is empty.
  return Call(nullptr, w[1], Words(w.begin() + 2, w.end()));
}

Outcome ScriptDriver::CallOn(const Words& w) {
  std::string why;
  SceneObject* o = Resolve(w[1], &why);
  if (!o) return Outcome::Err(why);
  return Call(o, w[2], Words(w.begin() + 3, w.end()));
}

Outcome ScriptDriver::Focus(const Words& w) {
  if (w[1] != "lost" && w[1] != "gained") return Usage(w[0]);
  std::string why;
  Engine* e = Running(&why);
  if (!e) return Outcome::Err(why);
  // Takes effect without a frame, unlike the pointer and key commands.
  e->FocusChanged(w[1] == "gained");
  return Outcome::Ok();
}

// ---- the settings store ----

Outcome ScriptDriver::SetInt(const Words& w) {
  long long v;
  if (!ParseInt(w[2], &v)) {
    // Digits past the 64-bit range are a number too, just one out of range.
    if (w[2].find_first_not_of("-0123456789") == std::string::npos && w[2].size() > 1)
      return OutOfRange(w[2], "-2147483648..2147483647");
    return Usage(w[0]);
  }
  // Checked before the cast below, which would otherwise change a value such as 3000000000 without
  // a word.
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
    return OutOfRange(w[2], "-2147483648..2147483647");
  // The store belongs to the host, so this works before the game is started.
  host_.store().WriteInt(w[1], static_cast<int>(v));
  return Outcome::Ok();
}

Outcome ScriptDriver::SetText(const Words& w) {
  host_.store().WriteText(w[1], w[2]);
  return Outcome::Ok();
}

Outcome ScriptDriver::ExpectInt(const Words& w) {
  long long v;
  if (!ParseInt(w[2], &v)) return Usage(w[0]);
  StoredValue s = ReadKey(w[1]);
  // The kind has to match as well: a key holding the text 5 does not equal the int 5, and the
  // message then says found the text "5".
  return Outcome::Check(s.kind == StoredValue::Int && s.number == v,
                        Str("expected ", v, ", found ", s.Shown()));
}

Outcome ScriptDriver::ExpectText(const Words& w) {
  StoredValue s = ReadKey(w[1]);
  return Outcome::Check(s.kind == StoredValue::Text && s.text == w[2],
                        Str("expected ", Quote(w[2]), ", found ", s.Shown()));
}

Outcome ScriptDriver::ExpectAbsent(const Words& w) {
  StoredValue s = ReadKey(w[1]);
  return Outcome::Check(s.kind == StoredValue::Absent, "expected no value, found " + s.Shown());
}

Outcome ScriptDriver::Get(const Words& w) {
  FieldRef ref;
  // Fields are tried first, so a key spelled like a known Type.field cannot be read by this
  // command.
  if (IsFieldForm(w[1], &ref)) {
    FieldValue v;
    std::string why;
    if (!ReadField(ref, nullptr, &v, &why)) return Outcome::Err(why);
    return Outcome::Val(interactive_ ? FormatValue(v) : w[1] + " = " + Shown(v));
  }
  StoredValue s = ReadKey(w[1]);
  std::string v = s.kind == StoredValue::Int    ? std::to_string(s.number)
                  : s.kind == StoredValue::Text ? (interactive_ ? s.text : Quote(s.text))
                                                : std::string();
  // An interactive caller gets the bare value, while a script's output repeats the name: coins =
  // 5. For an absent key the bare value is empty, which Run answers with a plain ok.
  if (interactive_) return Outcome::Val(v);
  return Outcome::Val(w[1] + (s.kind == StoredValue::Absent ? " holds no value" : " = " + v));
}

// ---- scene state ----

Outcome ScriptDriver::ExpectActive(const Words& w) {
  if (w[2] != "yes" && w[2] != "no") return Usage(w[0]);
  std::string why;
  SceneObject* o = Resolve(w[1], &why);
  if (!o) return Outcome::Err(why);
  bool shown = o->IsShown();
  return Outcome::Check(
      shown == (w[2] == "yes"),
      Str("expected ", w[1], shown ? " hidden, found it shown" : " shown, found it hidden"));
}

Outcome ScriptDriver::ExpectLabel(const Words& w) {
  std::string why;
  SceneObject* o = Resolve(w[1], &why);
  if (!o) return Outcome::Err(why);
  size_t below = 0;
  auto* t = OwnOrOnlyBelow<Text>(o, &below);
  // below is 0 when there is no text at all. A count above 1 means the target is too broad and the
  // script should name the label itself.
  if (!t)
    return Outcome::Err(below ? Str(w[1], " has no text of its own and ", below, " texts below it")
                              : w[1] + " has no text");
  return Outcome::Check(t->text == w[2], Str("expected ", Quote(w[2]), ", found ", Quote(t->text)));
}

Outcome ScriptDriver::ExpectPicture(const Words& w) {
  std::string why;
  SceneObject* o = Resolve(w[1], &why);
  if (!o) return Outcome::Err(why);
  size_t below = 0;
  auto* img = OwnOrOnlyBelow<Image>(o, &below);
  if (!img)
    return Outcome::Err(below
                            ? Str(w[1], " has no image of its own and ", below, " images below it")
                            : w[1] + " has no image");
  // The whole picture path is compared, exactly as Dump prints it under "picture".
  return Outcome::Check(img->picture.path == w[2],
                        Str("expected ", Quote(w[2]), ", found ", Quote(img->picture.path)));
}

Outcome ScriptDriver::ExpectField(const Words& w) {
  // Serves two commands: with expect-field-on the words after TARGET stand one place further
  // along. Without a target o stays null and ReadField looks for the only live component.
  const bool on = w[0] == "expect-field-on";
  std::string why;
  SceneObject* o = nullptr;
  if (on && !(o = Resolve(w[1], &why))) return Outcome::Err(why);
  const std::string& field = w[on ? 2 : 1];
  const std::string& want = w[on ? 3 : 2];
  FieldRef ref;
  // The form alone is checked here; an unknown type or field is left to ReadField, whose message
  // names it.
  if (!ParseFieldRef(field, &ref)) return Outcome::Err("expected Type.field, found " + field);
  FieldValue v;
  const FieldInfo* fi = nullptr;
  // fi carries the enum names, which Matches needs when the script gives a number.
  if (!ReadField(ref, o, &v, &why, &fi)) return Outcome::Err(why);
  return Outcome::Check(Matches(v, want, fi), Str("expected ", want, ", found ", Shown(v)));
}

Outcome ScriptDriver::ExpectLog(const Words& w) {
  // Searches the lines gathered since the driver was built. A match does not use a line up, so one
  // line can satisfy several checks, even a line logged before a restart.
  std::lock_guard lock(logMu_);
  for (const auto& l : log_)
    if (l.find(w[1]) != std::string::npos) return Outcome::Pass();
  return Outcome::Fail(Str("expected a log line containing ", Quote(w[1]), ", found none in ",
                           log_.size(), " lines"));
}

Outcome ScriptDriver::ExpectClipboard(const Words& w) {
  Engine* e = host_.engine();
  if (!e) return Outcome::Err("the game is not running (after the first wait)");
  const std::string held = e->phone().ClipboardText();
  return Outcome::Check(
      held == w[1], Str("expected the clipboard to hold ", Quote(w[1]), ", found ", Quote(held)));
}

Outcome ScriptDriver::Dump(const Words& w) {
  std::string why;
  nlohmann::json j;
  if (w.size() == 2) {
    SceneObject* o = Resolve(w[1], &why);
    if (!o) return Outcome::Err(why);
    j = DumpObject(*o);
  } else {
    Engine* e = Running(&why);
    if (!e) return Outcome::Err(why);
    j["scene"] = e->activeSceneName();
    nlohmann::json roots = nlohmann::json::array();
    if (Scene* s = e->activeScene())
      for (auto& r : s->roots()) roots.push_back(DumpObject(*r));
    j["roots"] = roots;
    nlohmann::json kept = nlohmann::json::array();
    for (auto& r : e->persistentScene().roots()) kept.push_back(DumpObject(*r));
    j["persistent"] = kept;
  }
  // Interactive replies are a single line, so the JSON is not indented there; in a script's output
  // it is.
  return Outcome::Val(interactive_ ? j.dump() : j.dump(1));
}

Outcome ScriptDriver::Screenshot(const Words& w) {
  std::string why;
  if (!host_.Screenshot(w[1], &why)) return Outcome::Err(why);
  return Outcome::Ok();
}

Outcome ScriptDriver::Stats(const Words&) { return Outcome::Val(host_.StatsLine()); }

// ---- sounds ----

Audio* GameHost::audio() {
  Engine* e = engine();
  // Null both when no game is running and when the engine has no audio, so callers test for it.
  return e ? e->context().audio : nullptr;
}

void ScriptDriver::CollectSounds() {
  // Moves the names of newly started sounds into sounds_, which keeps them over later commands and
  // restarts until ExpectSound finds a match.
  if (Audio* a = host_.audio())
    for (std::string& s : a->TakeStarted()) sounds_.push_back(std::move(s));
}

Outcome ScriptDriver::ExpectSound(const Words& w) {
  CollectSounds();
  for (const std::string& s : sounds_)
    if (s == w[1]) {
      // A match forgets the other sounds too. If A and B started together, expecting A and then B
      // fails unless B starts again. A miss leaves the list as it was.
      sounds_.clear();
      return Outcome::Pass();
    }
  std::string seen;
  for (const std::string& s : sounds_) seen += (seen.empty() ? "" : ", ") + s;
  return Outcome::Fail(Str("expected the sound ", w[1], " to have started, found ",
                           seen.empty() ? std::string("no sound started") : seen));
}

Outcome ScriptDriver::ExpectPlaying(const Words& w) {
  if (w[2] != "yes" && w[2] != "no") return Usage(w[0]);
  std::string why;
  SceneObject* o = Resolve(w[1], &why);
  if (!o) return Outcome::Err(why);
  size_t below = 0;
  auto* src = OwnOrOnlyBelow<AudioSource>(o, &below);
  if (!src)
    return Outcome::Err(
        below ? Str(w[1], " has no sound source of its own and ", below, " sound sources below it")
              : w[1] + " has no sound source");
  const bool playing = src->isPlaying();
  // Used in the message only; a source without a clip has no name to show.
  const std::string what = src->clip.empty() ? std::string("its sound") : src->clip.path;
  return Outcome::Check(playing == (w[2] == "yes"),
                        Str("expected ", w[1], playing ? " silent, found " : " playing, found ",
                            what, playing ? " playing" : " not playing"));
}

Outcome ScriptDriver::ExpectVolume(const Words& w) {
  long long want = 0;
  if ((w[1] != "music" && w[1] != "effects") || !ParseInt(w[2], &want)) return Usage(w[0]);
  if (want < 0 || want > 100) return OutOfRange(w[2], "0-100");
  Audio* audio = host_.audio();
  if (!audio) return Outcome::Err("no sound output");
  // What the channel plays at: the player's level under the sound toggle's mute.
  const int level =
      audio->ChannelVolume(w[1] == "music" ? Audio::Channel::Music : Audio::Channel::Effects);
  // Level 80 under a global volume of 0.5 is found as 40, and a global volume of 0 gives 0
  // whatever the level.
  const int found = static_cast<int>(std::lround(level * audio->GlobalVolume()));
  return Outcome::Check(found == want,
                        Str("expected the ", w[1], " channel at volume ", want, ", found ", found));
}

// ---- legibility ----

namespace {

// A size in reference pixels, whole when it is whole: "105", "119.6".
std::string Px(float v) {
  // Rounds to tenths first and then chooses the format: 104.98 becomes 105.0 and prints as 105,
  // 119.62 prints as 119.6.
  const float tenths = std::round(v * 10) / 10;
  char buf[32];
  std::snprintf(buf, sizeof buf, tenths == std::round(tenths) ? "%.0f" : "%.1f", tenths);
  return buf;
}

// The root counts as under itself, so a label that is the TARGET is checked too.
bool Under(const SceneObject* o, const SceneObject* root) {
  for (; o; o = o->parent())
    if (o == root) return true;
  return false;
}

// Shown objects of the loaded screens (or of `root`'s subtree) in tree order.
void ShownObjects(Engine& e, const SceneObject* root, std::vector<const SceneObject*>* out) {
  std::function<void(const SceneObject&)> walk = [&](const SceneObject& o) {
    // An inactive object hides its whole subtree, so the walk does not go below it.
    if (!o.activeSelf()) return;
    out->push_back(&o);
    for (auto& c : o.children()) walk(*c);
  };
  if (root) {
    // The walk looks at each object's own flag only, so whether something above the root hides it
    // has to be asked once here. Scene roots have nothing above them.
    if (root->IsShown()) walk(*root);
    return;
  }
  if (Scene* active = e.activeScene())
    for (auto& r : active->roots()) walk(*r);
  for (auto& r : e.persistentScene().roots()) walk(*r);
}

}  // namespace

namespace {

// Every shown label of the draw list (under `root` when set) fitted as the renderer fits it, with
// the number of clips (lists, pagers) it sits under.
void ForEachLabel(Engine& e, const SceneObject* root, TextMetrics& metrics,
                  const std::function<void(const DrawItem&, const LabelBox&, const TextLayout&,
                                           int clips)>& visit) {
  std::vector<DrawItem> items;
  e.BuildDrawList(&items);
  int clips = 0;
  for (const DrawItem& it : items) {
    // The list is in drawing order with clips opened and closed around their contents, so a
    // running count gives the depth at each label. It is kept before the root filter, as skipped
    // items may open clips too.
    if (it.kind == DrawItem::PushClip) ++clips;
    if (it.kind == DrawItem::PopClip && clips > 0) --clips;
    if (it.kind != DrawItem::Label || !it.text || !it.object) continue;
    if (root && !Under(it.object, root)) continue;
    const Vec3 scale = it.object->LossyScale();
    if (scale.x == 0 || scale.y == 0) continue;  // shrunk to nothing: not shown
    const LabelBox box = LabelBoxOf(it, 1);
    visit(it, box, FitText(*it.text, box.w, box.h, box.scale, metrics), clips);
  }
}

std::string Joined(const std::vector<std::string>& faults) {
  std::string list;
  for (const std::string& f : faults) list += (list.empty() ? "" : "; ") + f;
  return list;
}

}  // namespace

bool ScriptDriver::LabelCheck(const Words& w, size_t targetAt, Engine** e, SceneObject** root,
                              TextMetrics** metrics, std::string* error) {
  // Shared start of the two text checks. targetAt is the word where the optional TARGET would
  // stand, 1 for expect-text-fits and 2 for expect-text-size. Without one *root stays null,
  // meaning all labels. On false *error is set.
  if (!(*e = Running(error))) return false;
  *root = nullptr;
  if (w.size() > targetAt && !(*root = Resolve(w[targetAt], error))) return false;
  if (!(*metrics = host_.textMetrics())) *error = "no fonts to measure texts with";
  return *metrics != nullptr;
}

Outcome ScriptDriver::ExpectTextFits(const Words& w) {
  std::string why;
  Engine* e = nullptr;
  SceneObject* root = nullptr;
  TextMetrics* metrics = nullptr;
  if (!LabelCheck(w, 1, &e, &root, &metrics, &why)) return Outcome::Err(why);
  std::vector<std::string> faults;
  ForEachLabel(
      *e, root, *metrics,
      [&](const DrawItem& it, const LabelBox& box, const TextLayout& l, int clips) {
        // Independent of the edge test below: a label that fails both is listed twice and counted
        // as two.
        if (!l.fits)
          faults.push_back(Str(it.object->Path(), " \"", it.text->text, "\" needs ", l.width, " x ",
                               l.height, " at ", l.px, " px in a box of ", Px(box.w), " x ",
                               Px(box.h)));
        // A box across the screen's edge is cut there; one wholly off it is not shown,
        // and one under a clip (a list, a pager) is cut by the clip, not the screen.
        const float left = it.center.x - box.w / 2, right = it.center.x + box.w / 2;
        const float top = it.center.y - box.h / 2, bottom = it.center.y + box.h / 2;
        const float sw = static_cast<float>(kReferenceWidth);
        const float sh = static_cast<float>(kReferenceHeight);
        // A box 100 wide centred at x = 30 starts at -20 and is cut by the edge, a fault. Centred
        // at -60 it ends at -10, wholly off the screen, and is ignored.
        const bool off = right <= 0 || left >= sw || bottom <= 0 || top >= sh;
        // Half a pixel over the edge is let pass, so rounding in the layout is not reported.
        if (clips == 0 && !off &&
            (left < -0.5f || right > sw + 0.5f || top < -0.5f || bottom > sh + 0.5f))
          faults.push_back(Str(it.object->Path(), " \"", it.text->text, "\" has its box of ",
                               Px(box.w), " x ", Px(box.h), " across the screen's edge, from ",
                               Px(left), ", ", Px(top), " to ", Px(right), ", ", Px(bottom)));
      });
  return Outcome::Check(faults.empty(),
                        Str(faults.size(), faults.size() == 1 ? " text does not" : " texts do not",
                            " fit: ", Joined(faults)));
}

// A label shrunk to fit its box still has to read: what counts is the size it draws with.
Outcome ScriptDriver::ExpectTextSize(const Words& w) {
  double n = 0;
  if (!ParseDouble(w[1], &n) || n < 0) return Usage(w[0]);
  std::string why;
  Engine* e = nullptr;
  SceneObject* root = nullptr;
  TextMetrics* metrics = nullptr;
  if (!LabelCheck(w, 2, &e, &root, &metrics, &why)) return Outcome::Err(why);
  std::vector<std::string> faults;
  ForEachLabel(
      *e, root, *metrics, [&](const DrawItem& it, const LabelBox&, const TextLayout& l, int) {
        // The small margin lets a size equal to the limit through despite rounding. Empty labels
        // draw nothing and are skipped.
        if (it.text->text.empty() || l.px + 1e-3 >= n) return;
        faults.push_back(Str(it.object->Path(), " \"", it.text->text, "\" at ", l.px, " px"));
      });
  return Outcome::Check(faults.empty(),
                        Str(faults.size(), faults.size() == 1 ? " text draws" : " texts draw",
                            " smaller than ", w[1], " px: ", Joined(faults)));
}

Outcome ScriptDriver::ExpectTouchSize(const Words& w) {
  double n = 0;
  if (!ParseDouble(w[1], &n) || n < 0) return Usage(w[0]);
  std::string why;
  Engine* e = Running(&why);
  if (!e) return Outcome::Err(why);
  SceneObject* root = nullptr;
  if (w.size() == 3 && !(root = Resolve(w[2], &why))) return Outcome::Err(why);
  std::vector<const SceneObject*> shown;
  ShownObjects(*e, root, &shown);
  std::vector<std::string> faults;
  for (const SceneObject* o : shown) {
    // What a finger can tap: an interactable button or a pointer handler. Trigger areas that
    // only meet dragged tools are not for fingers.
    if (!internal::IsTouchArea(o)) continue;
    auto* b = o->GetComponent<Button>();
    auto* h = o->GetComponent<PointerHandler>();
    // Either one is enough: an object with a disabled button still counts when its pointer handler
    // is enabled.
    if (!((b && b->interactable && b->enabled) || (h && h->enabled))) continue;
    const Vec3 scale = o->LossyScale();
    if (scale.x == 0 || scale.y == 0) continue;  // shrunk to nothing: not shown
    Vec2 c, size;
    if (!e->TouchRect(o, &c, &size)) continue;
    // Both sides must reach the size: for 40, an area of 48 x 30 is a fault.
    if (size.x + 1e-3f >= n && size.y + 1e-3f >= n) continue;
    faults.push_back(Str(o->Path(), " (", Px(size.x), " x ", Px(size.y), ")"));
  }
  std::string list;
  for (const std::string& f : faults) list += (list.empty() ? "" : ", ") + f;
  return Outcome::Check(
      faults.empty(), Str(faults.size(), faults.size() == 1 ? " touch area is" : " touch areas are",
                          " smaller than ", w[1], " x ", w[1], ": ", list));
}

// One entry per command: its name, how many words it takes after the name, its usage line and
// its handler. A wrong number of words answers with the usage line before the handler runs.
const ScriptDriver::Command ScriptDriver::kCommands[] = {
    {"wait", 1, 1, "wait SECONDS", &ScriptDriver::Wait},
    {"frames", 1, 1, "frames N", &ScriptDriver::Wait},
    {"until-scene", 1, 2, "until-scene NAME [SECONDS]", &ScriptDriver::UntilScene},
    {"expect-scene", 1, 1, "expect-scene NAME", &ScriptDriver::ExpectScene},
    {"load", 1, 1, "load NAME", &ScriptDriver::Load},
    {"restart", 0, 0, "restart", &ScriptDriver::Restart},
    {"clock", 2, 2, "clock set YYYY-MM-DDTHH:MM:SS | clock advance SECONDS", &ScriptDriver::Clock},
    {"tap", 1, 1, "tap TARGET", &ScriptDriver::TapCommand},
    {"drag", 3, 4, "drag TARGET X Y [SECONDS]", &ScriptDriver::Drag},
    {"scrub", 2, 4, "scrub TARGET AREA [SECONDS] [STEP]", &ScriptDriver::Scrub},
    {"press", 2, 2, "press X Y", &ScriptDriver::Pointer},
    {"move", 2, 2, "move X Y", &ScriptDriver::Pointer},
    {"release", 0, 0, "release", &ScriptDriver::Release},
    {"key", 1, 1, "key NAME", &ScriptDriver::Key},
    {"call", 1, 2, "call Type.Method [ARG]", &ScriptDriver::CallCommand},
    {"call-on", 2, 3, "call-on TARGET Type.Method [ARG]", &ScriptDriver::CallOn},
    {"focus", 1, 1, "focus lost|gained", &ScriptDriver::Focus},
    {"set-int", 2, 2, "set-int KEY N", &ScriptDriver::SetInt},
    {"set-text", 2, 2, "set-text KEY \"TEXT\"", &ScriptDriver::SetText},
    {"expect-int", 2, 2, "expect-int KEY N", &ScriptDriver::ExpectInt},
    {"expect-text", 2, 2, "expect-text KEY \"TEXT\"", &ScriptDriver::ExpectText},
    {"expect-absent", 1, 1, "expect-absent KEY", &ScriptDriver::ExpectAbsent},
    {"get", 1, 1, "get KEY | get Type.field", &ScriptDriver::Get},
    {"expect-active", 2, 2, "expect-active TARGET yes|no", &ScriptDriver::ExpectActive},
    {"expect-label", 2, 2, "expect-label TARGET \"TEXT\"", &ScriptDriver::ExpectLabel},
    {"expect-picture", 2, 2, "expect-picture TARGET NAME", &ScriptDriver::ExpectPicture},
    {"expect-field", 2, 2, "expect-field Type.field VALUE", &ScriptDriver::ExpectField},
    {"expect-field-on", 3, 3, "expect-field-on TARGET Type.field VALUE",
     &ScriptDriver::ExpectField},
    {"expect-log", 1, 1, "expect-log \"TEXT\"", &ScriptDriver::ExpectLog},
    {"expect-clipboard", 1, 1, "expect-clipboard \"TEXT\"", &ScriptDriver::ExpectClipboard},
    {"position", 1, 1, "position TARGET", &ScriptDriver::Position},
    {"dump", 0, 1, "dump [TARGET]", &ScriptDriver::Dump},
    {"screenshot", 1, 1, "screenshot FILE", &ScriptDriver::Screenshot},
    {"stats", 0, 0, "stats", &ScriptDriver::Stats},
    {"expect-sound", 1, 1, "expect-sound NAME", &ScriptDriver::ExpectSound},
    {"expect-playing", 2, 2, "expect-playing TARGET yes|no", &ScriptDriver::ExpectPlaying},
    {"expect-text-fits", 0, 1, "expect-text-fits [TARGET]", &ScriptDriver::ExpectTextFits},
    {"expect-volume", 2, 2, "expect-volume music|effects N", &ScriptDriver::ExpectVolume},
    {"expect-touch-size", 1, 2, "expect-touch-size N [TARGET]", &ScriptDriver::ExpectTouchSize},
    {"expect-text-size", 1, 2, "expect-text-size N [TARGET]", &ScriptDriver::ExpectTextSize},
};

// Names are compared exactly, so case matters; null means no built-in command has this name.
const ScriptDriver::Command* ScriptDriver::FindCommand(const std::string& name) {
  for (const Command& c : kCommands)
    if (name == c.name) return &c;
  return nullptr;
}

// Gives an Error, so a badly written command stops the script instead of counting as a failed
// check.
Outcome ScriptDriver::Usage(const std::string& name) {
  const Command* c = FindCommand(name);
  return Outcome::Err(c ? std::string("wrong words; usage: ") + c->usage : "wrong words");
}

Outcome ScriptDriver::Execute(const Words& w) {
  const std::string& name = w[0];
  if (const Command* c = FindCommand(name)) {
    const size_t args = w.size() - 1;
    // Handlers index into w on the strength of this test. A table entry's minimum must cover each
    // word its handler reads without looking at w.size().
    if (args < c->minArgs || args > c->maxArgs) return Usage(name);
    return (this->*c->handler)(w);
  }
  // The world around the game: commands the program and the game register.
  if (const WorldCommand* wc = FindWorldCommand(name)) {
    // Built-in commands are looked up first, so a registered command of the same name is not
    // reached. The engine passed may be null when no game is running. An empty string means
    // success, any other text is the error.
    std::string err = (*wc)(host_.engine(), Words(w.begin() + 1, w.end()));
    if (!err.empty()) return Outcome::Err(err);
    return Outcome::Ok();
  }
  return Outcome::Err("unknown command " + name);
}

}  // namespace eng
