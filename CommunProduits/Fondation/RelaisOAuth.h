#pragma once
// The keyed digest that requests to the maker's OAuth relay carry as "control", beside
// "urlredirect" and "paramcallback": the relay recomputes it with the key it shares with the
// program and refuses requests that do not match.
//
// The key is a setting: the product's options set it at start-up (DefinirClefControleRelaisOAuth);
// until then its default is the value the relay was deployed with.

#include <string>

// Upper-case hexadecimal SHA-256 of AUrlRedirection "|" AParamCallback and the key, UTF-8.
std::string ControleRelaisOAuth(const std::string& AUrlRedirection, const std::string& AParamCallback);

// Set by the program entry from the product's options.
void DefinirClefControleRelaisOAuth(const std::string& AClef);
std::string ClefControleRelaisOAuth();
