#pragma once
// The comparer that the own sorted collections of one value type start with, which a module
// may replace once per run at its start-up (grades, interval arrays).
//
//   TComparateurCollections<TypeNote, TCompareTypeNote>::Installer(&TCompareTypeNote::Compare);
//   TComparateurCollections<TypeNote, TCompareTypeNote>::Get(LDefaut)(a, b);
//
// Etiquette tells apart types that C++ spells alike (grades and date-times are doubles).

#include <cstdint>
#include <functional>
#include <mutex>

#include "Plateforme/Systeme/ChaineRessource.h"
#include "Plateforme/Systeme/Exception.h"

VN_RESOURCESTRING(ComparateursCollections_RS_ReaffectationDouble, "Réaffectation double non autorisée");

template <class T, class Etiquette = T>
class TComparateurCollections
{
public:
  using TComparateur = std::function<int32_t(const T&, const T&)>;

  // A second installation raises ENotSupportedException and keeps the first comparer.
  static void Installer(TComparateur AComparateur)
  {
    std::lock_guard LVerrou(Section());
    if (Installe())
      throw ENotSupportedException(ComparateursCollections_RS_ReaffectationDouble.Texte());
    Comparateur() = std::move(AComparateur);
    Installe() = true;
  }
  // The installed comparer, else ADefaut (the platform's default of the type).
  static TComparateur Get(const TComparateur& ADefaut)
  {
    std::lock_guard LVerrou(Section());
    return Installe() ? Comparateur() : ADefaut;
  }
  static bool EstInstalle()
  {
    std::lock_guard LVerrou(Section());
    return Installe();
  }
  // Module shut-down: the next run installs again.
  static void Desinstaller()
  {
    std::lock_guard LVerrou(Section());
    Comparateur() = nullptr;
    Installe() = false;
  }

private:
  static std::mutex& Section() { static std::mutex LSection; return LSection; }
  static TComparateur& Comparateur() { static TComparateur LComparateur; return LComparateur; }
  static bool& Installe() { static bool LInstalle = false; return LInstalle; }
};
