#pragma once
// The plainest progress indicator: the hourglass cursor while it is shown, nothing else. The
// values, texts and options it is given are kept and answered back; it is never interrupted.
//
//   IPtr<IProgression> LProgression = CreerProgressionCurseur();
//   LProgression->Afficher();       // hourglass
//   ...
//   LProgression->Masquer();        // default cursor
//
// Main thread only (it changes the screen cursor).

#include <cstdint>
#include <string>

#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Serialisation/I_Progression.h"

class TProgressionCurseurVcl : public TObjetInterfacable, public IProgression
{
  VN_CLASSE(TProgressionCurseurVcl, TObjetInterfacable, IProgression)
public:
  TProgressionCurseurVcl() = default;
  ~TProgressionCurseurVcl() override;

  bool Interruption() override { return false; }
  void NettoyerInterruption() override {}
  void SetChangeTitre(const std::string& ATexte) override { FTitre = ATexte; }
  void SetTexteInfo(const std::string& ATexte) override { FTexteInfo = ATexte; }
  int32_t GetValeur() override { return FValeur; }
  void SetValeur(int32_t AValeur) override;
  int32_t GetValeurMin() override { return FValeurMin; }
  void SetValeurMin(int32_t AValeurMin) override { FValeurMin = AValeurMin; }
  int32_t GetValeurMax() override { return FValeurMax; }
  void SetValeurMax(int32_t AValeurMax) override { FValeurMax = AValeurMax; }
  // A step of the work: the hourglass again, in case something changed the cursor meanwhile.
  void Avancer(int32_t ADelta) override;
  TVnPatienceOptions GetOptions() override { return FOptions; }
  void SetOptions(TVnPatienceOptions AOptions) override { FOptions = AOptions; }
  bool GetVisible() override { return FAffichee; }
  TRect GetScreenRect() override { return {}; }
  void Afficher() override;
  void Masquer() override;

  int32_t DernierPas() const { return FDernierPas; }
  const std::string& Titre() const { return FTitre; }
  const std::string& TexteInfo() const { return FTexteInfo; }

private:
  void Rafraichir();
  bool FAffichee = false;
  int32_t FValeur = 0, FValeurMin = 0, FValeurMax = 0;
  int32_t FDernierPas = 0;
  TVnPatienceOptions FOptions{};
  std::string FTitre, FTexteInfo;
};

IPtr<IProgression> CreerProgressionCurseur();
