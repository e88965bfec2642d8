-- The rows a new farm starts with in the catalogues the screens offer and compare with:
-- exit and entry reasons, diagnoses, calving observations and kinds, palpation findings,
-- treatments, grazing kinds, reasons of supply entries and exits, the economy's
-- activities, concepts and items, breeds, the paddock that receives new animals, and the
-- gestation length. Where the program relies on an id (exit reason 2 is a death, entry
-- reason 1 a birth, diagnoses 19 to 23, finding 44, calving observations 4 to 7, supply
-- exit reasons 2, 3, 4 and 8, paddock 1) the row carries that id.
--
-- Every GUID here is fixed: each farm file and each build of the template holds the same
-- row under the same GUID, so the web copy and transfers between farm files find it. The
-- upgrade brings these rows to older farm files through its table lists (the levelled
-- tables by their key field, the catalogue tables by their match fields).

-- Exit reasons: 2 is the death; 6 the exit of an animal entered by reference (entry 4).
INSERT INTO ListaMotivosSalida (IDMotivoSalida, NombreMotivo, GuidListaMotivoSalida) VALUES
    (1, 'Venta', '{88E7E529-4568-52FF-87E3-39DDAB03BFF6}'),
    (2, 'Muerte', '{F12BFB91-9CEE-5F83-B373-7CA3C66080BA}'),
    (3, 'Robo', '{FCB446AA-D505-5443-81E4-485640C5E4A2}'),
    (4, 'Donación', '{4AD3B581-6276-51A1-94F3-830BADDBEF3A}'),
    (5, 'Transferencia', '{B79CEFA0-66FD-5C20-853B-2F32D0112D99}'),
    (6, 'Referencia', '{12B64896-F7CE-5D89-97C9-D8F4FA7A3F5A}'),
    (7, 'Consumo', '{EB9A2A73-7D39-5F35-B93B-29181663440B}'),
    (8, 'Otro', '{8AF8F282-BE6F-5F93-968D-4D038F591D22}');

-- Entry reasons: 1 birth and 2 purchase (compared in capitals), 2 and 3 come with an origin,
-- 4 an animal entered by reference, 5 a return, "Otros" the reason of a name the list lacks.
INSERT INTO ListaMotivosEntrada (IDMotivoEntrada, NombreMotivo, GuidListaMotivoEntrada) VALUES
    (1, 'Nacimiento', '{B6CA6AF0-F860-5851-9373-104351BA50B6}'),
    (2, 'Compra', '{50D55620-8A8A-5EBF-8AF0-D3F7FB9ADF2C}'),
    (3, 'Donación', '{27C7547F-CE85-50D3-A8E4-835D05705EAA}'),
    (4, 'Referencia', '{E1A63002-08B8-5A72-8043-A03CDC9BA2E2}'),
    (5, 'Reingreso', '{21FEB2FD-D748-5494-AAA2-BB5DDD1C93DA}'),
    (6, 'Otros', '{EC53C66A-0F5C-5EC5-8E23-3B021C263BC7}'),
    (7, 'Transferencia', '{6768C4D0-7196-5FC3-8D01-4F3FC3DF4E0E}');

-- Diagnoses; 19 to 23 are the ones calvings, abortions and palpations record by themselves.
INSERT INTO ListaDiagnosticos (IDDiagnostico, Descripcion, GuidListaDiagnostico) VALUES
    (1, 'Mastitis clínica', '{7084B548-F003-57D6-BE7E-2514EF02A1DE}'),
    (2, 'Mastitis subclínica', '{13BCB13E-C2AF-5397-AD89-42978998830B}'),
    (3, 'Cojera', '{25FDFC47-8BB1-55BE-8467-D0FD0B29E429}'),
    (4, 'Diarrea', '{A1AEA1E2-9AF9-5963-9879-52CCD8B2C630}'),
    (5, 'Neumonía', '{37EC8A50-6BAB-5F84-8680-A098C45AC56E}'),
    (6, 'Hipocalcemia (fiebre de leche)', '{B6D1EAFB-B266-54F5-AB37-F7B4F332C858}'),
    (7, 'Retención de placenta', '{9C48D954-56E6-5670-909E-A718008664EE}'),
    (8, 'Metritis', '{E62285CB-4314-5AFA-8B80-1D975D698AEB}'),
    (9, 'Quiste ovárico', '{A8CE5082-9B39-55F5-9A94-0133D99C0165}'),
    (10, 'Anestro', '{D80FB809-DCA0-560D-9280-653FA62E27A2}'),
    (11, 'Timpanismo', '{57D43F0D-7930-5EE7-9E95-79C9FF044E46}'),
    (12, 'Parásitos gastrointestinales', '{B34D26A1-14E6-5104-8A57-6127E1A8B37F}'),
    (13, 'Garrapatas', '{63DB9C0B-F155-56B0-8BB0-0344CDE89F4C}'),
    (14, 'Hemoparásitos', '{023B5CC6-0CCA-5EA5-942A-F5409B82CE2A}'),
    (15, 'Queratoconjuntivitis', '{175A354A-8AF3-537A-81D4-D3DFFA0B07FB}'),
    (16, 'Herida', '{4A174631-5197-519A-9875-0607A3FDC203}'),
    (17, 'Onfalitis', '{6A28F8FD-ED53-5CC2-BF42-08E7F593CC5D}'),
    (18, 'Otro', '{FABFC976-CF1D-5C87-8CDE-4CB8E4A08694}'),
    (19, 'Aborto', '{469C65CD-B33F-5B36-BCB8-ABE60A2768EB}'),
    (20, 'Momia', '{FE346976-7E67-5242-97A3-6D7F3F5AFE69}'),
    (21, 'Mortinato', '{12445855-0CAD-5475-A072-633DEE8061C4}'),
    (22, 'Parto sin cría', '{947E6473-8C67-5B37-BA14-FF3DE9CB67B0}'),
    (23, 'Reabsorción embrionaria', '{C28F624B-A976-534D-AA52-7A914CFC25C4}');

-- Calving observations: 1 one calf, 2 twins, 4 an abortion, 5 a mummified foetus,
-- 6 a stillbirth, 7 a calving without calves.
INSERT INTO ListaObsParto (IDObservacion, Descripcion, GuidListaObservacionParto) VALUES
    (1, 'Normal', '{2B3684A1-4D85-544F-B16A-8038E0F49A26}'),
    (2, 'Gemelar', '{2D43B5D0-AEDB-597B-A6EC-FFF98AF6025C}'),
    (3, 'Prematuro', '{1D7B2BD3-52C7-542E-9969-230DE255B048}'),
    (4, 'Aborto', '{22686724-BF8D-57CE-97BF-21BD9CB096B1}'),
    (5, 'Momia', '{43310953-81C1-50CB-AC79-B3C7197B234A}'),
    (6, 'Mortinato', '{0B711A09-6F65-5879-8B55-AD4F07CC730E}'),
    (7, 'Sin cría', '{5BDD058C-E645-5A94-9EC0-DA6279E3E6CE}'),
    (8, 'Retención de placenta', '{A88A4726-1B3A-5547-9BBB-72E659144B1E}'),
    (9, 'Prolapso', '{ED2C7BB7-D108-5169-B402-8BC92E3EB918}'),
    (10, 'Otra', '{E3A8738A-49DD-55D0-944E-C7AD0E29C79D}');

-- Calving kinds ("Dificultad"); 7 is the kind of a calving recorded without calves.
INSERT INTO TipoParto (idTipoParto, Descripcion) VALUES
    (1, 'Normal'),
    (2, 'Asistido'),
    (3, 'Distócico'),
    (4, 'Cesárea'),
    (5, 'Mala presentación'),
    (6, 'Fetotomía'),
    (7, 'Sin cría');

-- Palpation findings by part (0 ovaries, 1 uterus, 2 secretion); "Vacia" is the finding of an
-- empty palpation, 44 that of an embryonic reabsorption.
INSERT INTO ListaHallazgos (IDHallazgo, Parte, Descripcion, GuidListaHallazgo) VALUES
    (1, 0, 'Cuerpo lúteo', '{7DD16363-686A-5FF8-8D10-6DB3D5CD1E85}'),
    (2, 0, 'Folículo', '{2C92AFB5-FE84-562E-813E-3428713ACB30}'),
    (3, 0, 'Folículo dominante', '{89B12CDE-FAEA-562D-B5C2-D0C07BB96E65}'),
    (4, 0, 'Quiste folicular', '{003F612F-CB1C-59AB-87D2-ED1899010BDB}'),
    (5, 0, 'Quiste luteínico', '{503B0DE4-AA35-52C3-A350-80A4275B4FF7}'),
    (6, 0, 'Ovario liso', '{B8FF7F4E-B898-592B-9412-CCD07ABC1300}'),
    (7, 0, 'Ovario atrófico', '{AA04B671-A7CF-5684-BEA3-1BE71F8DE86A}'),
    (8, 0, 'Cuerpo hemorrágico', '{5255B450-555C-5F22-801C-06553DDB60D8}'),
    (20, 1, 'Vacia', '{4EC8DEF2-6577-5FF6-914A-CE38A815DB49}'),
    (21, 1, 'Normal', '{DE3726A5-3321-516D-8D6A-A94E955F3D7E}'),
    (22, 1, 'Involución incompleta', '{FA1AD687-B30E-58D6-8EDB-ADCE9BA142D8}'),
    (23, 1, 'Endometritis', '{0BE61125-C9ED-5AA0-A455-73E955363DB6}'),
    (24, 1, 'Piómetra', '{6F5E0AB3-D1F2-5C54-83DC-0EBC8FF25508}'),
    (25, 1, 'Mucómetra', '{CE7D98A0-2689-58CB-ADB8-34C8EF37E7BD}'),
    (26, 1, 'Adherencias', '{5E345856-6DD0-532F-9769-57AFE74BA4DE}'),
    (30, 2, 'Moco claro', '{1467089B-4101-5050-91EA-4197EDD98DD1}'),
    (31, 2, 'Moco turbio', '{5EAAA21D-25E7-5E06-BEC9-5B9E9D6506F2}'),
    (32, 2, 'Secreción purulenta', '{C5B54DC1-E674-5163-BF6F-20ED9F32C92C}'),
    (33, 2, 'Secreción sanguinolenta', '{427EE1AD-4CBB-5B67-806F-3C8E49753856}'),
    (34, 2, 'Sin secreción', '{27315ADB-AA0D-5DA5-9A8E-C9692C99C346}'),
    (44, 1, 'Reabsorción embrionaria', '{E79EBB30-792B-5A7F-BF16-36EC6C9AF99C}');

-- Treatments offered by the health records; active, as a new treatment is.
INSERT INTO ListaPreventiva (IDPreventiva, DescripcionTratamiento, GuidListaTratamientoPreventivo) VALUES
    (1, 'Vacuna aftosa', '{A0588178-66C4-5857-8154-97782DEA7CCB}'),
    (2, 'Vacuna brucelosis', '{752098B5-C79B-5BE9-881A-7D258BD88D66}'),
    (3, 'Vacuna carbón sintomático', '{FE79FD85-3BB7-57F5-8480-7F8EEC379B5B}'),
    (4, 'Vacuna rabia', '{90F4E08C-87FC-50D8-8D91-2AF7FD62DB56}'),
    (5, 'Vacuna IBR-DVB', '{531C3406-C4B7-516C-A897-DEDD2F71C778}'),
    (6, 'Vacuna leptospirosis', '{5C23DDC1-DF60-599D-890C-FD1ABCECD167}'),
    (7, 'Desparasitación interna', '{B3195C9C-0992-5CAF-A660-13C97A6ABEA7}'),
    (8, 'Baño garrapaticida', '{70E348E8-BA33-593A-BA6A-EC29A08DB2C5}'),
    (9, 'Vitaminas', '{8FE9FB22-678D-5497-8B30-E4D6AF17E0D5}'),
    (10, 'Minerales', '{5AF535F1-E9BF-568A-A4A2-C0034C1808E6}'),
    (11, 'Antibiótico', '{1B679592-7CB5-53C0-BC66-809673D1277C}'),
    (12, 'Antiinflamatorio', '{57D1D10C-3299-53E2-BD6A-4583455BC898}'),
    (13, 'Secado de ubre', '{BD91DD47-EAE8-5022-95A1-ADC08C2BD72C}'),
    (14, 'Sincronización de celo', '{1AEBB2AB-1311-53EA-B36B-CF1D0289E8A3}');

-- Grazing kinds of the paddock card.
INSERT INTO ListaPastoreo (IDPastoreo, Descripcion, GuidTipoPastoreo) VALUES
    (1, 'Continuo', '{39C21BE5-BDD9-5481-ABAD-6E17BE4EC9AC}'),
    (2, 'Rotacional', '{24781DF4-92ED-5400-AC78-4A2A374165A9}'),
    (3, 'Alterno', '{B83EBD08-6F54-5614-8AF2-5A8157627614}'),
    (4, 'Diferido', '{E7B68755-02BC-57E8-848F-E345E4C3F60C}'),
    (5, 'En franjas', '{73F90768-3437-51D7-89F1-03E9300623F4}'),
    (6, 'Racional Voisin', '{6411F718-2F83-5B18-BC79-EA88D5EA65DE}');

-- Reasons of supply issues: 2 a curative and 3 a preventive treatment, 4 a transfer,
-- 8 a paddock labour.
INSERT INTO ListaMotivosSalidaKardex (IDListaMotivosSalidaKardex, Descripcion, GuidListaMotivosSalidaKardex) VALUES
    (1, 'Consumo', '{39F54D51-5703-5D28-B318-E5359A84537C}'),
    (2, 'Tratamiento curativo', '{787FC03D-6D62-5DE3-AD85-A403ACBD9477}'),
    (3, 'Tratamiento preventivo', '{CF8B3529-B672-5029-83D1-C04EB28ABB88}'),
    (4, 'Transferencia', '{28E8E026-48EB-58AC-B156-E8297B4F5DA7}'),
    (5, 'Venta', '{32048FC2-6EE6-5279-9FD3-DB848AD1A67C}'),
    (6, 'Pérdida', '{1501CD09-BC62-57E2-AD9D-170EA533C464}'),
    (7, 'Vencimiento', '{55E398DF-BE0A-570B-A008-0352C08127D9}'),
    (8, 'Labores de potrero', '{AFE5775B-2262-5091-AB87-502FCB4A07DA}');

-- Reasons of supply entries.
INSERT INTO ListaMotivosCompraKardex (IDListaMotivosCompraKardex, Descripcion, GuidListaMotivosCompraKardex) VALUES
    (1, 'Compra', '{647778B6-9515-5C5D-85B2-764ADC17E5BF}'),
    (2, 'Donación', '{EEE22AB3-03B0-59F1-B824-93B47F719763}'),
    (3, 'Transferencia', '{C66336D3-97CF-5F44-9FD3-BEFD7808221A}'),
    (4, 'Ajuste de inventario', '{F19F3A06-EAC9-5596-B62F-032C034B3D04}');

-- The economy: activities, the concepts of each entry type (1 income, 2 expenses) and the
-- items entries are booked against.
INSERT INTO ListaActividades (IDActividad, Descripcion, Activo, GuidListaActividadEconomia) VALUES
    (1, 'Ganadería', -1, '{39C8092A-2F66-52B7-8C9A-2EBE5AA5EF88}'),
    (2, 'Agricultura', -1, '{C55000C0-F02E-5D4F-9E61-635E776A06C3}');

INSERT INTO ListaConceptos (IDConcepto, IDTipo, Descripcion, GuidListaConceptoEconomia) VALUES
    (1, 1, 'Venta de animales', '{7D3C2436-6502-53D3-B74B-3B503BA719B6}'),
    (2, 1, 'Venta de leche', '{26817B8D-8564-539F-9ACB-7726EB640359}'),
    (3, 1, 'Otros ingresos', '{6244A799-6A3D-5B9A-A850-85EE2D491B1F}'),
    (4, 2, 'Mano de obra', '{8CC466C6-1B7B-5A34-A092-28261473369E}'),
    (5, 2, 'Alimentación', '{BE3FD78B-9127-59B1-AC64-0581DCFE39FE}'),
    (6, 2, 'Sanidad', '{479DD937-AF45-50DB-98D3-5737B266C35A}'),
    (7, 2, 'Reproducción', '{FDC16D42-675D-5E22-8D15-04603A73E554}'),
    (8, 2, 'Mantenimiento', '{B14FD456-D108-5D6A-83F0-FA04F796D8B5}'),
    (9, 2, 'Administración', '{99991E0F-FA80-54D2-A67B-6472BB272657}'),
    (10, 2, 'Compra de animales', '{A923264E-C472-5FC1-A890-85E4D74B6B04}');

INSERT INTO ListaRubros (IDRubro, IDActividad, IDTipo, IDConcepto, Descripcion, GuidListaRubroEconomia) VALUES
    (1, 1, 1, 1, 'Venta de ganado', '{A29A6817-460C-5418-AACC-152E3B772AC8}'),
    (2, 1, 1, 2, 'Leche', '{E87EF37D-3060-5EA4-B682-BB895319ABF2}'),
    (3, 1, 1, 3, 'Arrendamiento de potreros', '{E0CAF238-E29A-5FB4-A1C2-0694D95A5776}'),
    (4, 1, 2, 4, 'Salarios', '{960BFEF7-BCC4-5BDD-86B8-D5C9D345E8A5}'),
    (5, 1, 2, 4, 'Jornales', '{6D8BFA19-145D-5B31-BB32-6265FD8BB95C}'),
    (6, 1, 2, 5, 'Concentrados', '{3B2214C5-27F1-5113-BAB3-C973EB71F313}'),
    (7, 1, 2, 5, 'Sales minerales', '{60A06EB2-5A6E-5612-9EBA-549603274222}'),
    (8, 1, 2, 6, 'Medicamentos', '{3C4D6D63-3824-57BC-AFB7-91CFCE4BFA1F}'),
    (9, 1, 2, 6, 'Vacunas', '{72DBF079-73FD-56E8-95F4-30FF2209D1D5}'),
    (10, 1, 2, 7, 'Semen', '{EC0F3977-6758-5158-AA2B-E6170D3A1E19}'),
    (11, 1, 2, 8, 'Cercas y potreros', '{47A26E83-14B7-5EB5-B60E-082F4A752D3F}'),
    (12, 1, 2, 9, 'Servicios públicos', '{825A58BA-2744-561A-9CC7-D35090553A12}'),
    (13, 1, 2, 10, 'Compra de ganado', '{41D84E50-DC10-54AE-8820-62286F2E66BC}');

-- Breeds, with the short names the breed compositions show.
INSERT INTO Razas (IDRaza, Nombre, NombreCorto, GuidListaRaza) VALUES
    (1, 'Brahman', 'BH', '{194590C5-F75F-5AA6-8135-1BFBC3F74B14}'),
    (2, 'Holstein', 'HO', '{776EE4B7-D1B0-54D5-98CC-B2E0CAB5A60D}'),
    (3, 'Jersey', 'JE', '{6AEECA26-C619-5004-818D-390D4E129749}'),
    (4, 'Pardo Suizo', 'PS', '{5091525D-1E3B-5B7D-889F-510E1E2A224B}'),
    (5, 'Gyr', 'GY', '{B1E2B415-EB31-5CFF-B141-BA4EC57D7B2A}'),
    (6, 'Guzerat', 'GU', '{A77FB29A-FC71-5F3A-813D-814C1A5C2A01}'),
    (7, 'Nelore', 'NE', '{BDCADBCA-904C-5C0C-9E2F-5EA853401966}'),
    (8, 'Simmental', 'SI', '{6183CFF9-0374-5006-B3A3-0F12FA0D5F8F}'),
    (9, 'Angus', 'AN', '{2388554C-DF4A-5DD5-A2F5-135DCD701608}'),
    (10, 'Normando', 'NO', '{958AEC50-1664-5D67-977F-A675091C0151}'),
    (11, 'Romosinuano', 'RS', '{513DDACE-E7B3-558B-8E6B-2C56524F93AE}'),
    (12, 'Blanco Orejinegro', 'BON', '{0C2F671A-2DC6-5038-9B1C-6AAFB4F1C24B}'),
    (13, 'Costeño con Cuernos', 'CCC', '{1510B02E-B9CF-58F6-861C-949A943DA644}'),
    (14, 'Sanmartinero', 'SM', '{5125E31F-D269-5947-83C2-9D9C84FBEA53}'),
    (15, 'Limousin', 'LM', '{D7469BFE-536B-5568-A47C-4F6BD761F43E}'),
    (16, 'Charolais', 'CH', '{839FE5E4-32BE-5DD0-9055-F6AF8B958E5F}'),
    (17, 'Brangus', 'BG', '{09566C20-B996-517D-A5EB-9140B647B60E}'),
    (18, 'Simbrah', 'SB', '{C7A82000-38C2-504F-AF7E-923917E5603B}'),
    (19, 'Girolando', 'GL', '{F19F8E66-1A32-553B-8726-63494C4D9794}'),
    (20, 'Cebú comercial', 'CB', '{1697029B-28CD-5BB6-9FA7-2BB52BE7DA99}'),
    (21, 'Criollo', 'CR', '{EE4E0DDE-CF7B-53CF-B8F2-8B866BDB068C}'),
    (22, 'Cruzado', 'CZ', '{2904D555-182F-535F-A906-816644C9EEB8}');

-- The paddock that receives newly entered animals and the calves born on the farm. It hangs
-- under the root paddock 0, which the program makes when a farm opens.
INSERT INTO Potreros (IDPotrero, Nombre, IDPotreroPadre, TipoInstalacion, GuidListaPotrero)
    VALUES (1, 'Potrero 1', 0, 1, '{CD7EE6D8-9219-5D5E-8AE7-2FE55540FF6E}');

-- The gestation length in days.
INSERT INTO ParametrosVarios (Nombre, Valor, GuidFincaParametro) VALUES ('DiasGestacion', '280', '{FB1094FD-F30E-562A-88B9-A4F0CC8F8177}');

-- Fixed GUIDs also for the rows other files seed.
UPDATE ParametrosVarios SET GuidFincaParametro = '{D7E4160E-CF39-5263-8E44-704E93BFBA41}' WHERE Nombre = 'ConstruccionBase';
UPDATE ParametrosVarios SET GuidFincaParametro = '{4F1BC204-1CDC-555E-8D22-FE921EFBE93F}' WHERE Nombre = 'TipoIdentificacion';
UPDATE ListaTipos SET GuidTipoCuentaEconomia = '{CC53BEDC-43CF-5355-A97A-309FA1B772D3}' WHERE IDTipo = 1;
UPDATE ListaTipos SET GuidTipoCuentaEconomia = '{3193DE3D-FC67-5649-BE5D-05224F4C9635}' WHERE IDTipo = 2;
UPDATE Categorias SET GuidListaCategoria = '{8DB47358-7ABB-52D8-9C20-A531C0884A35}' WHERE IDCategoria = 1;
UPDATE Categorias SET GuidListaCategoria = '{3108D41C-3C9B-5C3D-9736-10C25417FD18}' WHERE IDCategoria = 2;
UPDATE Categorias SET GuidListaCategoria = '{CEE5BF09-89D5-588F-8E01-407FC9DCA92E}' WHERE IDCategoria = 3;
UPDATE Categorias SET GuidListaCategoria = '{2B4A7F10-F266-5CFE-9550-72A2637D6F11}' WHERE IDCategoria = 4;
UPDATE Categorias SET GuidListaCategoria = '{FA419753-0D57-596E-9BCE-3A8D54C5527D}' WHERE IDCategoria = 5;
UPDATE Categorias SET GuidListaCategoria = '{9054B002-80E2-5F55-B9DC-063EEAFC4D18}' WHERE IDCategoria = 6;
UPDATE Categorias SET GuidListaCategoria = '{5092AEE1-25D0-5622-B0A0-086411F42AE6}' WHERE IDCategoria = 7;
UPDATE Categorias SET GuidListaCategoria = '{D1A82DAB-272E-582B-899A-A1EB6B7B45A4}' WHERE IDCategoria = 8;
UPDATE Categorias SET GuidListaCategoria = '{B05919BC-7F0E-54AE-B456-EDEDEDC84657}' WHERE IDCategoria = 9;
UPDATE Categorias SET GuidListaCategoria = '{73D376CA-14B2-5D31-BC3E-0BDE8AB5B84D}' WHERE IDCategoria = 10;

-- Codes of the animal card that do not depend on a breed association.
-- Birth kinds 1 to 6, as the birth codes S, GH, GM, GDS and MU give them.
INSERT INTO TipoNacimiento (IDTipoNacimiento, Descripcion) VALUES
    (1, 'SIMPLE'),
    (2, 'GEMELAR HEMBRAS'),
    (3, 'GEMELAR MACHOS'),
    (4, 'GEMELAR DISTINTO SEXO'),
    (5, 'MÚLTIPLE'),
    (6, 'OTRO');

-- Where the brand is.
INSERT INTO TipoLocalizacionFierro (IDTipoLocalizacionFierro, Descripcion) VALUES
    (1, 'PIERNA DERECHA'),
    (2, 'PIERNA IZQUIERDA'),
    (3, 'COSTILLAR DERECHO'),
    (4, 'COSTILLAR IZQUIERDO'),
    (5, 'OTRO');

-- Colour of the muzzle.
INSERT INTO TipoNariz (IDTipoNariz, Descripcion) VALUES
    (1, 'NEGRA'),
    (2, 'ROSADA'),
    (3, 'MANCHADA'),
    (4, 'OTRA');

-- Weaning kinds.
INSERT INTO TipoDestete (idTipoDestete, TipoDestete) VALUES
    (1, 'Tradicional'),
    (2, 'Precoz'),
    (3, 'Ultraprecoz'),
    (4, 'Tardío');

-- The weaning kinds the animal card offers.
INSERT INTO ListaTipoDestete (IDTipoDestete, Descripcion, GuidTipoDestete) VALUES
    (1, 'Tradicional', '{7E046B84-39E2-59E7-8E60-37C06D559167}'),
    (2, 'Precoz', '{1294B914-FDB4-5EBB-8B0D-C100C192B4E4}'),
    (3, 'Ultraprecoz', '{21F0698E-F3A0-5A92-9CFB-2927CD141656}'),
    (4, 'Tardío', '{B87CE31C-69F1-56C4-BDBE-917FE2EC242C}');

