#pragma once
// An AES cipher that travels inside serialised objects: it carries its key and vector in
// obfuscated form only, and rebuilds its AES-CBC cipher when it is read.
//
//   IPtr<IChiffreur> LChiffreur = TChiffreurAESSerialisable::Preparer(LCle, LVecteur);  // sender
//   LFormateur.EcrireObjetInterface(LChiffreur.get(), LFormat);

#include <cstdint>
#include <vector>

#include "CommunProduits/Chiffrement/Chiffreurs.h"
#include "CommunProduits/Serialisation/ObjetSerialisable.h"

VN_RESOURCESTRING(ChiffreurAESSerialisable_RS_NonLu, "Erreur interne : le chiffreur AES sérialisable est utilisé avant d'avoir été lu.");

class TChiffreurAESSerialisable : public TObjetSerialisable, public IChiffreur
{
  VN_CLASSE(TChiffreurAESSerialisable, TObjetSerialisable, IChiffreur)
public:
  // Empty: filled by Deserialiser (the formatter creates it so).
  explicit TChiffreurAESSerialisable(bool ALiberer = true) : TObjetSerialisable(ALiberer) {}
  // A cipher ready to be sent: key (16, 24 or 32 bytes) and vector (16 bytes, or empty).
  static IPtr<IChiffreur> Preparer(const std::vector<uint8_t>& ACle, const std::vector<uint8_t>& AVecteur);

  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

  std::vector<uint8_t> Chiffrer(const void* AClair, size_t ALongueur) override { return Interne()->Chiffrer(AClair, ALongueur); }
  std::vector<uint8_t> Chiffrer(const std::vector<uint8_t>& AClair) override { return Interne()->Chiffrer(AClair); }
  bool PeutDechiffrer() override { return Interne()->PeutDechiffrer(); }
  [[nodiscard]] bool TryDechiffrer(const void* AChiffre, size_t ALongueur, std::vector<uint8_t>& AClair) override
  {
    return Interne()->TryDechiffrer(AChiffre, ALongueur, AClair);
  }
  [[nodiscard]] bool TryDechiffrer(const std::vector<uint8_t>& AChiffre, std::vector<uint8_t>& AClair) override
  {
    return Interne()->TryDechiffrer(AChiffre, AClair);
  }
  std::vector<uint8_t> Dechiffrer(const void* AChiffre, size_t ALongueur) override { return Interne()->Dechiffrer(AChiffre, ALongueur); }
  std::vector<uint8_t> Dechiffrer(const std::vector<uint8_t>& AChiffre) override { return Interne()->Dechiffrer(AChiffre); }
  bool EstChiffrementDe(const std::vector<uint8_t>& AClair, const std::vector<uint8_t>& AChiffre) override
  {
    return Interne()->EstChiffrementDe(AClair, AChiffre);
  }
  void VerifierChiffrementDe(const std::vector<uint8_t>& AClair, const std::vector<uint8_t>& AChiffre) override
  {
    Interne()->VerifierChiffrementDe(AClair, AChiffre);
  }

private:
  // The inner cipher; an object never read raises instead of using nothing.
  IChiffreur* Interne();

  std::vector<uint8_t> FCleOffusquee;
  std::vector<uint8_t> FVecteurOffusque;
  IPtr<IChiffreur> FChiffreur;
};
