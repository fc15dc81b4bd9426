#include "AdminServeur/Delegation/FrameDelegationAuthentificationHalvec.h"

#include "AdminServeur/Serveurs/GestionServeurAdministreServeurHalvec.h"
#include "CommunProduits/Affichage/Dessin/I_GestionCacheImages.h"
#include "CommunProduits/Affichage/Fiches/I_MonsieurFiche.h"

std::string TFrameDelegationAuthentificationHlv::LibelleModeDeLogin(TypeModeDeLogin AMode)
{
  switch (AMode) {
    case ML_ModeAdministratif: return FrameDelegationAuthentificationHalvec_RS_ModeAdministratif;
    case ML_ModeEnseignant: return FrameDelegationAuthentificationHalvec_RS_ModeEnseignant;
    case ML_VieScolaire: return FrameDelegationAuthentificationHalvec_RS_ModeVieScolaire;
  }
  throw Exception(FrameDelegationAuthentificationHalvec_RS_ModeInconnu);
}

TInstanciateurFrameASDelegationAuthentificationHalvec::TInstanciateurFrameASDelegationAuthentificationHalvec(
  TEntiteAdministrable* AEntite, const IPtr<IAttente>& AAttente, const IPtr<IMonsieurFiche>& AMonsieurFiche,
  const IPtr<IGestionCacheImages>& ACacheImages, std::vector<TypeModeDeLogin> AModes, std::string ATexte1, std::string ATexte2)
    : TInstanciateurFrameAS(AEntite),
      FAttente(AAttente),
      FMonsieurFiche(AMonsieurFiche),
      FCacheImages(ACacheImages),
      FModes(std::move(AModes)),
      FTexte1(std::move(ATexte1)),
      FTexte2(std::move(ATexte2))
{}

TControl* TInstanciateurFrameASDelegationAuthentificationHalvec::CreerFrame(TComponent* AOwner)
{
  auto* LServeur = dynamic_cast<TGestionServeurAdministre*>(FEntite);
  if (!LServeur)
    throw EInvalidCast("TGestionServeurAdministre");
  return Creer<TFrameDelegationAuthentificationHlv>(AOwner, LServeur, FAttente, FMonsieurFiche, FCacheImages, FModes,
                                                    std::vector<TypeOrdinalEspace>{}, FTexte1, FTexte2);
}

IPtr<IInstanciateurFrameAS> CreerInstanciateurDelegationAuthentification(TGestionServeurAdministreServeurHalvec* AServeur,
                                                                         const TypeInstanciateurPageServeurAdministre& AArguments)
{
  IPtr<IMonsieurFiche> LFiche;
  IPtr<IGestionCacheImages> LImages;
  IPtr<IAttente> LAttente;
  if (AServeur) {
    (void)Supports(AServeur->GetMonsieurFiche(), LFiche);
    LImages = AServeur->GetCacheImages();
    LAttente = AServeur->GetAttente();
  }
  return IPtr<IInstanciateurFrameAS>(Creer<TInstanciateurFrameASDelegationAuthentificationHalvec>(
    AServeur, LAttente, LFiche, LImages, AArguments.ModesLogin, AArguments.Explication, AArguments.Consigne));
}
