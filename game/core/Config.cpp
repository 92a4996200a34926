/*
 * Looks up dotted keys in the engine's merged configuration and converts the result to the asked
 * type. Each typed reader goes through Find, tests the kind, and falls back when either step
 * fails.
 */
#include "core/Config.h"

#include "engine/loader/json_reader.h"

namespace modique::config {

namespace {
// "a.b" walks into nested objects.
const nlohmann::json* Find(const eng::Engine& e, const std::string& key) {
  // Descends one object per dot: "a.b" finds "a", then "b" inside it. A missing part, or a value
  // that is not an object with parts still to go, gives null. The pointer refers into the engine's
  // configuration.
  const nlohmann::json* node = &e.config();
  size_t start = 0;
  while (true) {
    if (!node->is_object()) return nullptr;
    size_t dot = key.find('.', start);
    auto it =
        node->find(key.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
    if (it == node->end()) return nullptr;
    node = &*it;
    if (dot == std::string::npos) return node;
    start = dot + 1;
  }
}
}  // namespace

std::string Text(const eng::Engine& e, const std::string& key, const std::string& def) {
  const auto* v = Find(e, key);
  return v && v->is_string() ? v->get<std::string>() : def;
}

bool Bool(const eng::Engine& e, const std::string& key, bool def) {
  const auto* v = Find(e, key);
  return v && v->is_boolean() ? v->get<bool>() : def;
}

double Number(const eng::Engine& e, const std::string& key, double def) {
  const auto* v = Find(e, key);
  return v && v->is_number() ? v->get<double>() : def;
}

int Int(const eng::Engine& e, const std::string& key, int def) {
  const auto* v = Find(e, key);
  int out = def;
  return v && eng::JsonToInt(*v, &out) ? out : def;
}

// Skips entries that are not texts, so the result can be shorter than the configured list.
std::vector<std::string> TextList(const eng::Engine& e, const std::string& key) {
  std::vector<std::string> out;
  const auto* v = Find(e, key);
  if (v && v->is_array())
    for (const auto& item : *v)
      if (item.is_string()) out.push_back(item.get<std::string>());
  return out;
}

}  // namespace modique::config
