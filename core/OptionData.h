#pragma once

// A weighted choice for Extension::GetValue.
enum class Option { A = 0, B = 1, C = 2, D = 3 };

struct OptionData {
  OptionData(Option myOption, float weight) : Weight(weight), MyOption(myOption) {}

  float Weight;
  Option MyOption;
};
