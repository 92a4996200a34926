#pragma once
// Registration of the dress-up screen's tap answers: the worn item's pulse and the background
// count.

namespace modique {

void RegisterDressupFeedback();

}  // namespace modique
