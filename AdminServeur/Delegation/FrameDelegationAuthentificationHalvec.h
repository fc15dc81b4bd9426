#pragma once
// The family's delegation page: the three login modes of the product's clients, no user space;
// and its instanciator, made for the page engine from the row that the product's server gives.
//
//   LConstructeur->DefinirCreateur(psaDelegationAuthentification, CreerInstanciateurDelegationAuthentification);

#include "AdminServeur/Application/MoteurAffichageAS.h"
#include "AdminServeur/Delegation/FrameAS_DelegationAuthentification.h"
#include "AdminServeur/Serveurs/I_ConstructeurPagesServeurAdministre.h"

VN_RESOURCESTRING(FrameDelegationAuthentificationHalvec_RS_ModeAdministratif, "Mode administratif");
VN_RESOURCESTRING(FrameDelegationAuthentificationHalvec_RS_ModeEnseignant, "Mode enseignant");
VN_RESOURCESTRING(FrameDelegationAuthentificationHalvec_RS_ModeVieScolaire, "Mode vie scolaire");
VN_RESOURCESTRING(FrameDelegationAuthentificationHalvec_RS_ModeInconnu, "Mode de login inconnu");

class TFrameDelegationAuthentificationHlv : public TFrameASDelegationAuthentification
{
  VN_CLASSE(TFrameDelegationAuthentificationHlv, TFrameASDelegationAuthentification)
public:
  using TFrameASDelegationAuthentification::TFrameASDelegationAuthentification;

protected:
  // Raises "Mode de login inconnu" for a mode outside the family's three.
  std::string LibelleModeDeLogin(TypeModeDeLogin AMode) override;
  std::string LibelleEspace(TypeOrdinalEspace) override { return {}; }
};

class TInstanciateurFrameASDelegationAuthentificationHalvec : public TInstanciateurFrameAS
{
  VN_CLASSE(TInstanciateurFrameASDelegationAuthentificationHalvec, TInstanciateurFrameAS)
public:
  TInstanciateurFrameASDelegationAuthentificationHalvec(TEntiteAdministrable* AEntite, const IPtr<IAttente>& AAttente,
                                                        const IPtr<IMonsieurFiche>& AMonsieurFiche,
                                                        const IPtr<IGestionCacheImages>& ACacheImages, std::vector<TypeModeDeLogin> AModes,
                                                        std::string ATexte1, std::string ATexte2);
  // A new TFrameDelegationAuthentificationHlv; the caller owns it. Raises when the entity is not
  // a managed server.
  TControl* CreerFrame(TComponent* AOwner) override;

private:
  IPtr<IAttente> FAttente;
  IPtr<IMonsieurFiche> FMonsieurFiche;
  IPtr<IGestionCacheImages> FCacheImages;
  std::vector<TypeModeDeLogin> FModes;
  std::string FTexte1;
  std::string FTexte2;
};

// The maker the page engine gets for psaDelegationAuthentification.
IPtr<IInstanciateurFrameAS> CreerInstanciateurDelegationAuthentification(TGestionServeurAdministreServeurHalvec* AServeur,
                                                                         const TypeInstanciateurPageServeurAdministre& AArguments);
