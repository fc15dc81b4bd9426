#pragma once
// A progress indicator that draws nothing, for the tests of code that reports its progress: it
// keeps whether it shows (counting its showings) and answers Interruption() from Interrompue. A
// test's double overrides only what it watches.

#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Serialisation/I_Progression.h"

class TProgressionMuette : public TObjetInterfacable, public IProgression
{
  VN_CLASSE(TProgressionMuette, TObjetInterfacable, IProgression)
public:
  bool Interruption() override { return Interrompue; }
  void NettoyerInterruption() override {}
  void SetChangeTitre(const std::string&) override {}
  void SetTexteInfo(const std::string&) override {}
  int32_t GetValeur() override { return 0; }
  void SetValeur(int32_t) override {}
  int32_t GetValeurMin() override { return 0; }
  void SetValeurMin(int32_t) override {}
  int32_t GetValeurMax() override { return 0; }
  void SetValeurMax(int32_t) override {}
  void Avancer(int32_t) override {}
  TVnPatienceOptions GetOptions() override { return {}; }
  void SetOptions(TVnPatienceOptions) override {}
  bool GetVisible() override { return Visible; }
  TRect GetScreenRect() override { return {}; }
  void Afficher() override
  {
    ++Affichages;
    Visible = true;
  }
  void Masquer() override { Visible = false; }

  bool Interrompue = false;
  bool Visible = false;
  int Affichages = 0;
};
