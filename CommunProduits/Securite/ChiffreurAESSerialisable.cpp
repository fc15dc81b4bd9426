#include "CommunProduits/Securite/ChiffreurAESSerialisable.h"

#include "CommunProduits/Chiffrement/ChiffreursAES.h"
#include "CommunProduits/Chiffrement/Offuscation.h"

#include <algorithm>

IPtr<IChiffreur> TChiffreurAESSerialisable::Preparer(const std::vector<uint8_t>& ACle, const std::vector<uint8_t>& AVecteur)
{
  IPtr<IChiffreur> LChiffreur = CreerChiffreurAesCbc(ACle, AVecteur);
  auto* LObjet = ::Creer<TChiffreurAESSerialisable>(true);
  IPtr<IChiffreur> LRes(LObjet);
  LObjet->FCleOffusquee = OffusquerOctets(ACle);
  LObjet->FVecteurOffusque = OffusquerOctets(AVecteur);
  LObjet->FChiffreur = LChiffreur;
  return LRes;
}

void TChiffreurAESSerialisable::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  TObjetSerialisable::Serialiser(AFormateur, AFormat);
  // Exactly the obfuscated forms held: the key and vector never appear in clear.
  AFormateur->EcrireBytes(FCleOffusquee);
  AFormateur->EcrireBytes(FVecteurOffusque);
}

void TChiffreurAESSerialisable::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  TObjetSerialisable::Deserialiser(AFormateur, AFormat);
  std::vector<uint8_t> LCle = AFormateur->LireBytes();
  std::vector<uint8_t> LVecteur = AFormateur->LireBytes();
  std::vector<uint8_t> LCleClaire = DesoffusquerOctets(LCle);
  std::vector<uint8_t> LVecteurClair = DesoffusquerOctets(LVecteur);
  IPtr<IChiffreur> LChiffreur = CreerChiffreurAesCbc(LCleClaire, LVecteurClair);
  std::fill(LCleClaire.begin(), LCleClaire.end(), 0);
  // Stored only once the cipher exists: a failed read leaves the object as it was.
  FCleOffusquee = std::move(LCle);
  FVecteurOffusque = std::move(LVecteur);
  FChiffreur = std::move(LChiffreur);
}

IChiffreur* TChiffreurAESSerialisable::Interne()
{
  if (!FChiffreur)
    throw Exception(ChiffreurAESSerialisable_RS_NonLu.Texte());
  return FChiffreur.get();
}
