#pragma once
// The base of the trace displayers; the concrete one (the trace window) shows the text in
// Afficher, and offers to compare it with the previous text when there is one.
//
//   class TFenetreTrace : public TAfficheurTrace {
//   protected:
//     void Afficher(const std::string& ATitre, const std::string& ATexte, const std::string& APrecedent,
//                   uint8_t AMode) override;
//   };
//   IPtr<IAfficheurTrace> LAfficheur(Creer<TFenetreTrace>());
//   LAfficheur->AfficherResultat("Vérification", LResultat, "verif", true, 1);

#include <map>

#include "CommunProduits/Serialisation/I_AfficheurTrace.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"

class TAfficheurTrace : public TObjetInterfacable, public IAfficheurTrace
{
  VN_CLASSE(TAfficheurTrace, TObjetInterfacable, IAfficheurTrace)
public:
  TAfficheurTrace() : TObjetInterfacable(true) {}

  void AfficherTrace(const std::string& ATitre, const std::string& ATexte, const std::string& ACle, bool ASiChange, uint8_t AMode) override;
  void AfficherResultat(const std::string& ATitre, const IPtr<IResultat>& AResultat, const std::string& ACle, bool ASiChange,
                        uint8_t AMode) override;
  void OublierTrace(const std::string& ACle) override { FDerniersTextes.erase(ACle); }
  void Suspendre() override { ++FSuspension; }
  void Reprendre() override { --FSuspension; }

protected:
  // APrecedent: the text last shown under the same key, or empty.
  virtual void Afficher(const std::string& ATitre, const std::string& ATexte, const std::string& APrecedent, uint8_t AMode) = 0;

private:
  std::map<std::string, std::string> FDerniersTextes;
  int32_t FSuspension = 0;
};
