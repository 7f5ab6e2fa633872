<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>NamedResources</name>
    <message>
        <source>Inicio del sistema</source>
        <translation>Arranque do sistema</translation>
    </message>
    <message>
        <source>Se ha generado un Reset de soft</source>
        <translation>Foi gerado um reset de software</translation>
    </message>
    <message>
        <source>Error 0x01</source>
        <translation>Erro 0x01</translation>
    </message>
    <message>
        <source>Error 0x02</source>
        <translation>Erro 0x02</translation>
    </message>
    <message>
        <source>Fallo de hard</source>
        <translation>Avaria de hardware</translation>
    </message>
    <message>
        <source>Grabando los parámetros en la Flash</source>
        <translation>A gravar os parâmetros na Flash</translation>
    </message>
    <message>
        <source>Leyendo los parámetros de la Flash</source>
        <translation>A ler os parâmetros da Flash</translation>
    </message>
    <message>
        <source>Test periódico</source>
        <translation>Teste periódico</translation>
    </message>
    <message>
        <source>Se añade envio a la CRA: </source>
        <translation>Envio à CRA adicionado: </translation>
    </message>
    <message>
        <source>Se añade envio al servidor:</source>
        <translation>Envio ao servidor adicionado:</translation>
    </message>
    <message>
        <source>Se añade envio de e-mail: </source>
        <translation>Envio de e-mail adicionado: </translation>
    </message>
    <message>
        <source>Se añade envio de SMS: </source>
        <translation>Envio de SMS adicionado: </translation>
    </message>
    <message>
        <source>Error al actualizar el tiempo del servidor</source>
        <translation>Erro ao atualizar a hora do servidor</translation>
    </message>
    <message>
        <source>Tiempo del servidor actualizado</source>
        <translation>Hora do servidor atualizada</translation>
    </message>
    <message>
        <source>Comando enviado</source>
        <translation>Comando enviado</translation>
    </message>
    <message>
        <source>COM no inicializado</source>
        <translation>COM não inicializado</translation>
    </message>
    <message>
        <source>COM inicializado</source>
        <translation>COM inicializado</translation>
    </message>
    <message>
        <source>Envia Hexa por COM: </source>
        <translation>Envia Hexa por COM: </translation>
    </message>
    <message>
        <source>Envia String por COM: </source>
        <translation>Envia String por COM: </translation>
    </message>
    <message>
        <source>Módulo GPRS no inicializado</source>
        <translation>Módulo GPRS não inicializado</translation>
    </message>
    <message>
        <source>Módulo GPRS inicializado</source>
        <translation>Módulo GPRS inicializado</translation>
    </message>
    <message>
        <source>Se enciende el módulo GPRS</source>
        <translation>O módulo GPRS é ligado</translation>
    </message>
    <message>
        <source>Se apaga el módulo GPRS</source>
        <translation>O módulo GPRS é desligado</translation>
    </message>
    <message>
        <source>Envío por GPRS: </source>
        <translation>Envio por GPRS: </translation>
    </message>
    <message>
        <source>SRING recibido</source>
        <translation>SRING recebido</translation>
    </message>
    <message>
        <source>Recibido por GPRS: </source>
        <translation>Recebido por GPRS: </translation>
    </message>
    <message>
        <source>GPRS: No se puede resolver el DNS</source>
        <translation>GPRS: Não é possível resolver o DNS</translation>
    </message>
    <message>
        <source>GPRS: Socket abierto demasiado tiempo</source>
        <translation>GPRS: Socket aberto demasiado tempo</translation>
    </message>
    <message>
        <source>GPRS: Error de socket</source>
        <translation>GPRS: Erro de socket</translation>
    </message>
    <message>
        <source>Error al actualizar el tiempo del GPRS</source>
        <translation>Erro ao atualizar a hora do GPRS</translation>
    </message>
    <message>
        <source>Tiempo del GPRS actualizado</source>
        <translation>Hora do GPRS atualizada</translation>
    </message>
    <message>
        <source>Módulo GPRS detectado</source>
        <translation>Módulo GPRS detetado</translation>
    </message>
    <message>
        <source>Falta el PIN</source>
        <translation>Falta o PIN</translation>
    </message>
    <message>
        <source>Buscando la SIM</source>
        <translation>A procurar o SIM</translation>
    </message>
    <message>
        <source>SIM y PIN correctos</source>
        <translation>SIM e PIN corretos</translation>
    </message>
    <message>
        <source>Módulo GPRS preparado</source>
        <translation>Módulo GPRS pronto</translation>
    </message>
    <message>
        <source>Conexión GPRS creada</source>
        <translation>Ligação GPRS criada</translation>
    </message>
    <message>
        <source>GPRS: Envío a la CRA (borrado): </source>
        <translation>GPRS: Envio à CRA (apagado): </translation>
    </message>
    <message>
        <source>GPRS: Envío a la CRA: </source>
        <translation>GPRS: Envio à CRA: </translation>
    </message>
    <message>
        <source>GPRS: E-mail enviado: </source>
        <translation>GPRS: E-mail enviado: </translation>
    </message>
    <message>
        <source>GPRS: E-mail enviado (borrado):</source>
        <translation>GPRS: E-mail enviado (apagado):</translation>
    </message>
    <message>
        <source>GPRS: SMS enviado: </source>
        <translation>GPRS: SMS enviado: </translation>
    </message>
    <message>
        <source>GPRS: SMS enviado (borrado):</source>
        <translation>GPRS: SMS enviado (apagado):</translation>
    </message>
    <message>
        <source>GPRS: SMS recibido</source>
        <translation>GPRS: SMS recebido</translation>
    </message>
    <message>
        <source>GPRS: Entrada en bidireccional con la Central</source>
        <translation>GPRS: Entrada em bidirecional com a central</translation>
    </message>
    <message>
        <source>GPRS: Salida de bidireccional con la Central</source>
        <translation>GPRS: Saída de bidirecional com a central</translation>
    </message>
    <message>
        <source>Ethernet desactivado</source>
        <translation>Ethernet desativado</translation>
    </message>
    <message>
        <source>Ethernet activado</source>
        <translation>Ethernet ativado</translation>
    </message>
    <message>
        <source>ADSL: LinkDown</source>
        <translation>ADSL: LinkDown</translation>
    </message>
    <message>
        <source>ADSL: LinkUp</source>
        <translation>ADSL: LinkUp</translation>
    </message>
    <message>
        <source>ADSL: 10 MBit/Full</source>
        <translation>ADSL: 10 MBit/Full</translation>
    </message>
    <message>
        <source>ADSL: Error de negociación</source>
        <translation>ADSL: Erro de negociação</translation>
    </message>
    <message>
        <source>ADSL: DhcpAddress</source>
        <translation>ADSL: DhcpAddress</translation>
    </message>
    <message>
        <source>ADSL: Respuesta recibida de la CRA: </source>
        <translation>ADSL: Resposta recebida da CRA: </translation>
    </message>
    <message>
        <source>ADSL: Socket abierto a la CRA</source>
        <translation>ADSL: Socket aberto para a CRA</translation>
    </message>
    <message>
        <source>ADSL: Socket cerrado a la CRA</source>
        <translation>ADSL: Socket fechado para a CRA</translation>
    </message>
    <message>
        <source>ADSL: Resolviendo DNS...</source>
        <translation>ADSL: A resolver o DNS...</translation>
    </message>
    <message>
        <source>ADSL: Envío a la CRA (borrado): </source>
        <translation>ADSL: Envio à CRA (apagado): </translation>
    </message>
    <message>
        <source>ADSL: Envío a la CRA: </source>
        <translation>ADSL: Envio à CRA: </translation>
    </message>
    <message>
        <source>ADSL: Inicio de la conexión con el servidor</source>
        <translation>ADSL: Início da ligação ao servidor</translation>
    </message>
    <message>
        <source>ADSL: Conectado a la red</source>
        <translation>ADSL: Ligado à rede</translation>
    </message>
    <message>
        <source>ADSL: Conectado al servidor</source>
        <translation>ADSL: Ligado ao servidor</translation>
    </message>
    <message>
        <source>ADSL: Suscrito al servidor</source>
        <translation>ADSL: Subscrito no servidor</translation>
    </message>
    <message>
        <source>ADSL: Error de conexión con el servidor</source>
        <translation>ADSL: Erro de ligação ao servidor</translation>
    </message>
    <message>
        <source>ADSL: Error de conexión a la red</source>
        <translation>ADSL: Erro de ligação à rede</translation>
    </message>
    <message>
        <source>ADSL: Error de respuesta del servidor</source>
        <translation>ADSL: Erro de resposta do servidor</translation>
    </message>
    <message>
        <source>ADSL: Envío al servidor</source>
        <translation>ADSL: Envio ao servidor</translation>
    </message>
    <message>
        <source>ADSL: Envío de e-mail (borrado): </source>
        <translation>ADSL: Envio de e-mail (apagado): </translation>
    </message>
    <message>
        <source>ADSL: Envío de e-mail: </source>
        <translation>ADSL: Envio de e-mail: </translation>
    </message>
    <message>
        <source>ADSL: Entrada en bidireccional con la Central</source>
        <translation>ADSL: Entrada em bidirecional com a central</translation>
    </message>
    <message>
        <source>ADSL: Salida de bidireccional con la Central</source>
        <translation>ADSL: Saída de bidirecional com a central</translation>
    </message>
    <message>
        <source>E/S no inicializadas</source>
        <translation>E/S não inicializadas</translation>
    </message>
    <message>
        <source>E/S inicializadas</source>
        <translation>E/S inicializadas</translation>
    </message>
    <message>
        <source>Entrada disparada: </source>
        <translation>Entrada disparada: </translation>
    </message>
    <message>
        <source>Entrada restaurada: </source>
        <translation>Entrada reposta: </translation>
    </message>
    <message>
        <source>Salida disparada: </source>
        <translation>Saída disparada: </translation>
    </message>
    <message>
        <source>Salida restaurada: </source>
        <translation>Saída reposta: </translation>
    </message>
    <message>
        <source>No se permite modificar la salida: </source>
        <translation>Não é permitido alterar a saída: </translation>
    </message>
    <message>
        <source>Pérdida de </source>
        <translation>Perda de </translation>
    </message>
    <message>
        <source>Recuperado </source>
        <translation>Recuperado </translation>
    </message>
    <message>
        <source>Tamper disparado</source>
        <translation>Tamper disparado</translation>
    </message>
    <message>
        <source>Alimentación recuperada</source>
        <translation>Alimentação recuperada</translation>
    </message>
    <message>
        <source>Alimentación baja</source>
        <translation>Alimentação baixa</translation>
    </message>
    <message>
        <source>Tamper restaurado</source>
        <translation>Tamper reposto</translation>
    </message>
    <message>
        <source>Se ha perdido la comuniación con la Central</source>
        <translation>Perdeu-se a comunicação com a central</translation>
    </message>
    <message>
        <source>ERROR de Checksum</source>
        <translation>ERRO de checksum</translation>
    </message>
    <message>
        <source>La Central responde</source>
        <translation>A central responde</translation>
    </message>
    <message>
        <source>Datos recibidos: </source>
        <translation>Dados recebidos: </translation>
    </message>
    <message>
        <source>Envia comando a la Central: </source>
        <translation>Envia comando à central: </translation>
    </message>
    <message>
        <source>Comando de Telecontrol: </source>
        <translation>Comando de telecontrolo: </translation>
    </message>
    <message>
        <source>Pérdida de comunicación con la Central</source>
        <translation>Perda de comunicação com a central</translation>
    </message>
    <message>
        <source>Recuperación de comunicación con la Central</source>
        <translation>Recuperação da comunicação com a central</translation>
    </message>
    <message>
        <source>ERROR de cheksum</source>
        <translation>ERRO de checksum</translation>
    </message>
    <message>
        <source>Recibido de la Central: </source>
        <translation>Recebido da central: </translation>
    </message>
    <message>
        <source>Bireccional recibido de la Central: </source>
        <translation>Bidirecional recebido da central: </translation>
    </message>
    <message>
        <source>paso a Pruebas z.</source>
        <translation>passagem a teste z.</translation>
    </message>
    <message>
        <source>fin de pruebas z.</source>
        <translation>fim de teste z.</translation>
    </message>
    <message>
        <source>paso a Alarma z.</source>
        <translation>passagem a alarme z.</translation>
    </message>
    <message>
        <source>fin de alarma z.</source>
        <translation>fim de alarme z.</translation>
    </message>
    <message>
        <source>paso a Averia z.</source>
        <translation>passagem a avaria z.</translation>
    </message>
    <message>
        <source>fin de averia z.</source>
        <translation>fim de avaria z.</translation>
    </message>
    <message>
        <source>paso a Desconexion z.</source>
        <translation>passagem a inibição z.</translation>
    </message>
    <message>
        <source>fin de desconexion z.</source>
        <translation>fim de inibição z.</translation>
    </message>
    <message>
        <source>Fallo de comunicación entre interface y Central</source>
        <translation>Falha de comunicação entre interface e central</translation>
    </message>
    <message>
        <source>Recuperación de comunicación entre interface y Central</source>
        <translation>Recuperação da comunicação entre interface e central</translation>
    </message>
    <message>
        <source>Envía comando de usuario a la Central</source>
        <translation>Envia comando de utilizador à central</translation>
    </message>
    <message>
        <source>Recibido de Central:</source>
        <translation>Recebido da central:</translation>
    </message>
    <message>
        <source>Sin comunicación con la Central</source>
        <translation>Sem comunicação com a central</translation>
    </message>
    <message>
        <source>Respuesta Central</source>
        <translation>Resposta da central</translation>
    </message>
    <message>
        <source>Checksum ERROR</source>
        <translation>ERRO de checksum</translation>
    </message>
    <message>
        <source>Paso a Alarma Detector z.</source>
        <translation>Passagem a alarme detetor z.</translation>
    </message>
    <message>
        <source>Fin de alarma Detector z.</source>
        <translation>Fim de alarme detetor z.</translation>
    </message>
    <message>
        <source>Paso a Alarma Pulsador z.</source>
        <translation>Passagem a alarme botoneira z.</translation>
    </message>
    <message>
        <source>Fin de alarma Pulsador z.</source>
        <translation>Fim de alarme botoneira z.</translation>
    </message>
    <message>
        <source>Paso a Averia z.</source>
        <translation>Passagem a avaria z.</translation>
    </message>
    <message>
        <source>Fin de averia z.</source>
        <translation>Fim de avaria z.</translation>
    </message>
    <message>
        <source>Paso a Desconexion z.</source>
        <translation>Passagem a inibição z.</translation>
    </message>
    <message>
        <source>Fin de desconexion z.</source>
        <translation>Fim de inibição z.</translation>
    </message>
    <message>
        <source>Paso a Pruebas z.</source>
        <translation>Passagem a teste z.</translation>
    </message>
    <message>
        <source>Fin de pruebas z.</source>
        <translation>Fim de teste z.</translation>
    </message>
    <message>
        <source>Paso a Alarma en Pruebas z.</source>
        <translation>Passagem a alarme em teste z.</translation>
    </message>
    <message>
        <source>Fin de alarma en Pruebas z.</source>
        <translation>Fim de alarme em teste z.</translation>
    </message>
    <message>
        <source>Fallo 220V</source>
        <translation>Falha 220V</translation>
    </message>
    <message>
        <source>Recuperado 220V</source>
        <translation>220V recuperado</translation>
    </message>
    <message>
        <source>Fallo Bateria</source>
        <translation>Falha de bateria</translation>
    </message>
    <message>
        <source>Recuperado Bateria</source>
        <translation>Bateria recuperada</translation>
    </message>
    <message>
        <source>Alarma sensor</source>
        <translation>Alarme sensor</translation>
    </message>
    <message>
        <source>Alarma técnica</source>
        <translation>Alarme técnico</translation>
    </message>
    <message>
        <source>Alarma detector Esclavo</source>
        <translation>Alarme detetor escravo</translation>
    </message>
    <message>
        <source>Alarma temperatura</source>
        <translation>Alarme temperatura</translation>
    </message>
    <message>
        <source>Alarma humo</source>
        <translation>Alarme fumo</translation>
    </message>
    <message>
        <source>Alarma pulsador Esclavo</source>
        <translation>Alarme botoneira escrava</translation>
    </message>
    <message>
        <source>Alarma pulsador (Call Point)</source>
        <translation>Alarme botoneira (Call Point)</translation>
    </message>
    <message>
        <source>Alarma pulsador Exterior</source>
        <translation>Alarme botoneira exterior</translation>
    </message>
    <message>
        <source>Alarma prueba incendio</source>
        <translation>Alarme teste incêndio</translation>
    </message>
    <message>
        <source>Alarma prueba no configurado</source>
        <translation>Alarme teste não configurado</translation>
    </message>
    <message>
        <source>Avería comunicación repetidora</source>
        <translation>Avaria comunicação repetidor</translation>
    </message>
    <message>
        <source>Avería comunicación central</source>
        <translation>Avaria comunicação central</translation>
    </message>
    <message>
        <source>Avería comunicación controladora</source>
        <translation>Avaria comunicação controlador</translation>
    </message>
    <message>
        <source>Avería comunicación Módulo 'Remote'</source>
        <translation>Avaria comunicação módulo 'Remote'</translation>
    </message>
    <message>
        <source>Avería comunicación Módulo CID</source>
        <translation>Avaria comunicação módulo CID</translation>
    </message>
    <message>
        <source>Avería comunicación Módulo Red2</source>
        <translation>Avaria comunicação módulo Red2</translation>
    </message>
    <message>
        <source>Avería cargador baterías</source>
        <translation>Avaria carregador baterias</translation>
    </message>
    <message>
        <source>Avería batería averiada</source>
        <translation>Avaria bateria avariada</translation>
    </message>
    <message>
        <source>Avería sin batería</source>
        <translation>Avaria sem bateria</translation>
    </message>
    <message>
        <source>Avería batería descargada</source>
        <translation>Avaria bateria descarregada</translation>
    </message>
    <message>
        <source>Avería batería sobrecargada</source>
        <translation>Avaria bateria sobrecarregada</translation>
    </message>
    <message>
        <source>Avería baja tensión</source>
        <translation>Avaria baixa tensão</translation>
    </message>
    <message>
        <source>Avería sobretensión</source>
        <translation>Avaria sobretensão</translation>
    </message>
    <message>
        <source>Avería no alimentación</source>
        <translation>Avaria sem alimentação</translation>
    </message>
    <message>
        <source>Avería salida 30v</source>
        <translation>Avaria saída 30v</translation>
    </message>
    <message>
        <source>Avería bucle cortocircuito</source>
        <translation>Avaria laço curto-circuito</translation>
    </message>
    <message>
        <source>Avería sensor</source>
        <translation>Avaria sensor</translation>
    </message>
    <message>
        <source>Avería suciedad</source>
        <translation>Avaria sujidade</translation>
    </message>
    <message>
        <source>Avería bucle abierto</source>
        <translation>Avaria laço aberto</translation>
    </message>
    <message>
        <source>Avería consumo bucle</source>
        <translation>Avaria consumo laço</translation>
    </message>
    <message>
        <source>Avería punto no contesta</source>
        <translation>Avaria ponto não responde</translation>
    </message>
    <message>
        <source>Avería KMAY cortocircuito</source>
        <translation>Avaria KMAY curto-circuito</translation>
    </message>
    <message>
        <source>Avería KMAY circuito abierto</source>
        <translation>Avaria KMAY circuito aberto</translation>
    </message>
    <message>
        <source>Avería MSTAY cortocircuito</source>
        <translation>Avaria MSTAY curto-circuito</translation>
    </message>
    <message>
        <source>Avería MSTAY circuito abierto</source>
        <translation>Avaria MSTAY circuito aberto</translation>
    </message>
    <message>
        <source>Avería técnica</source>
        <translation>Avaria técnica</translation>
    </message>
    <message>
        <source>Avería Relé linea abierta</source>
        <translation>Avaria relé linha aberta</translation>
    </message>
    <message>
        <source>Avería Relé cortocircuito</source>
        <translation>Avaria relé curto-circuito</translation>
    </message>
    <message>
        <source>Avería Relé no activo</source>
        <translation>Avaria relé não ativo</translation>
    </message>
    <message>
        <source>Avería Relé 24V</source>
        <translation>Avaria relé 24V</translation>
    </message>
    <message>
        <source> Punto Anulado</source>
        <translation> Ponto inibido</translation>
    </message>
    <message>
        <source> Zona anulada</source>
        <translation> Zona inibida</translation>
    </message>
    <message>
        <source>AVERIA EN LAZO</source>
        <translation>AVARIA NO LAÇO</translation>
    </message>
    <message>
        <source>AVERIA EN SIRENAS</source>
        <translation>AVARIA NAS SIRENES</translation>
    </message>
    <message>
        <source>AVERIA DE ALIMENTACION</source>
        <translation>AVARIA DE ALIMENTAÇÃO</translation>
    </message>
    <message>
        <source>AVERIA DERIV. A TIERRA</source>
        <translation>AVARIA FUGA À TERRA</translation>
    </message>
    <message>
        <source>AVERIA FUERA DE SERVICIO</source>
        <translation>AVARIA FORA DE SERVIÇO</translation>
    </message>
    <message>
        <source>AVERIA DE SISTEMA</source>
        <translation>AVARIA DE SISTEMA</translation>
    </message>
    <message>
        <source>AVERIA EN RS-485/232</source>
        <translation>AVARIA NA RS-485/232</translation>
    </message>
    <message>
        <source>ELEMENTO NO RESPONDE</source>
        <translation>ELEMENTO NÃO RESPONDE</translation>
    </message>
    <message>
        <source>RESPUESTA DOBLE</source>
        <translation>RESPOSTA DUPLA</translation>
    </message>
    <message>
        <source>TIPO CAMBIADO</source>
        <translation>TIPO ALTERADO</translation>
    </message>
    <message>
        <source>CORTE EN ...</source>
        <translation>CORTE EM ...</translation>
    </message>
    <message>
        <source>CRUCE EN ...</source>
        <translation>CURTO-CIRCUITO EM ...</translation>
    </message>
    <message>
        <source>ELEMENTO SUCIO</source>
        <translation>ELEMENTO SUJO</translation>
    </message>
    <message>
        <source>ACTIVACIÓN MANUAL DE EVACUACIÓN</source>
        <translation>ATIVAÇÃO MANUAL DE EVACUAÇÃO</translation>
    </message>
    <message>
        <source>DISPARO DE SIRENAS MANUAL</source>
        <translation>DISPARO MANUAL DE SIRENES</translation>
    </message>
    <message>
        <source>DESCONEXION DE ZONA</source>
        <translation>INIBIÇÃO DE ZONA</translation>
    </message>
    <message>
        <source>DESCONEXION DE RELES</source>
        <translation>INIBIÇÃO DE RELÉS</translation>
    </message>
    <message>
        <source>DESCONEXION DE SIRENAS</source>
        <translation>INIBIÇÃO DE SIRENES</translation>
    </message>
    <message>
        <source>DESCONEXION DE ELEMENTO</source>
        <translation>INIBIÇÃO DE ELEMENTO</translation>
    </message>
    <message>
        <source>    Enterado    </source>
        <translation>   Reconhecido  </translation>
    </message>
    <message>
        <source>FALLO DE 24V EN MÓDULO</source>
        <translation>FALHA DE 24V NO MÓDULO</translation>
    </message>
    <message>
        <source>SEÑAL TÉCNICA</source>
        <translation>SINAL TÉCNICO</translation>
    </message>
    <message>
        <source>BATERIA PRIMARIA (RADIO)</source>
        <translation>BATERIA PRIMÁRIA (RÁDIO)</translation>
    </message>
    <message>
        <source>BATERIA SECUNDARIA (RADIO)</source>
        <translation>BATERIA SECUNDÁRIA (RÁDIO)</translation>
    </message>
    <message>
        <source>TAMPER ABIERTO (RADIO)</source>
        <translation>TAMPER ABERTO (RÁDIO)</translation>
    </message>
    <message>
        <source>ERROR FATAL (RADIO)</source>
        <translation>ERRO FATAL (RÁDIO)</translation>
    </message>
    <message>
        <source>ERROR DE RADIOFRECUENCIA</source>
        <translation>ERRO DE RADIOFREQUÊNCIA</translation>
    </message>
</context>
<context>
    <name>Tx</name>
    <message>
        <source>SIN   CONEXION</source>
        <translation>SEM   LIGAÇÃO</translation>
    </message>
    <message>
        <source>        Registrado por: </source>
        <translation>        Registado por: </translation>
    </message>
    <message>
        <source>        sin internet</source>
        <translation>        sem internet</translation>
    </message>
    <message>
        <source>Sistema</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Cerrar sesión</source>
        <translation>Terminar sessão</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Programación</source>
        <translation>Programação</translation>
    </message>
    <message>
        <source>Leer el circuito</source>
        <translation>Ler o comunicador</translation>
    </message>
    <message>
        <source>Programar el circuito</source>
        <translation>Programar o comunicador</translation>
    </message>
    <message>
        <source>Restaurar los valores de fábrica</source>
        <translation>Repor os valores de fábrica</translation>
    </message>
    <message>
        <source>Importar datos de plantilla</source>
        <translation>Importar dados do modelo</translation>
    </message>
    <message>
        <source>Guardar plantilla</source>
        <translation>Guardar modelo</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Comunicación</source>
        <translation>Comunicação</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Remota</source>
        <translation>Remota</translation>
    </message>
    <message>
        <source>Acerca de</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>COMUNICACION REMOTA</source>
        <translation>LIGAÇÃO REMOTA</translation>
    </message>
    <message>
        <source>Conectar</source>
        <translation>Ligar</translation>
    </message>
    <message>
        <source>Prog</source>
        <translation>Prog</translation>
    </message>
    <message>
        <source>Mapa</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>Actual.</source>
        <translation>Atualiz.</translation>
    </message>
    <message>
        <source>Registro</source>
        <translation>Registo</translation>
    </message>
    <message>
        <source>Error de conexión con el servidor<byte value="xd" /></source>
        <translation>Erro de ligação ao servidor<byte value="xd" /></translation>
    </message>
    <message>
        <source>Korvel Q7R2T CLOUD<byte value="xd" />
<byte value="xd" />
Ya hay una versión de este programa ejecutándose <byte value="xd" />
maximícelo desde la barra de tareas de Windows.<byte value="xd" />
<byte value="xd" />
</source>
        <translation>Korvel Q7R2T CLOUD<byte value="xd" />
<byte value="xd" />
Já existe uma versão deste programa em execução <byte value="xd" />
maximize-a a partir da barra de tarefas do Windows.<byte value="xd" />
<byte value="xd" />
</translation>
    </message>
    <message>
        <source>Listado de teléfonos (*.txt)</source>
        <translation>Lista de telefones (*.txt)</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERRO</translation>
    </message>
    <message>
        <source>Error de acceso a la base de datos: </source>
        <translation>Erro de acesso à base de dados: </translation>
    </message>
    <message>
        <source>Sin conexión a internet no se puede leer el listado de teléfonos</source>
        <translation>Sem ligação à internet não é possível ler a lista de telefones</translation>
    </message>
    <message>
        <source>No se han podido guardar: </source>
        <translation>Não foi possível guardar: </translation>
    </message>
    <message>
        <source>No se han podido borrar: </source>
        <translation>Não foi possível apagar: </translation>
    </message>
    <message>
        <source>Importar el listado de teléfonos</source>
        <translation>Importar a lista de telefones</translation>
    </message>
    <message>
        <source>Fichero error</source>
        <translation>Erro de ficheiro</translation>
    </message>
    <message>
        <source><byte value="xd" />
<byte value="xd" />
Este fichero no es correcto</source>
        <translation><byte value="xd" />
<byte value="xd" />
Este ficheiro não é válido</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Teléfonos</source>
        <translation>Telefones</translation>
    </message>
    <message>
        <source>Referencia </source>
        <translation>Referência </translation>
    </message>
    <message>
        <source>Habilita</source>
        <translation>Ativa</translation>
    </message>
    <message>
        <source>Botón</source>
        <translation>Botão</translation>
    </message>
    <message>
        <source>Exportar el listado de teléfonos</source>
        <translation>Exportar a lista de telefones</translation>
    </message>
    <message>
        <source>CONFIRMACION</source>
        <translation>CONFIRMAÇÃO</translation>
    </message>
    <message>
        <source>Este fichero ya existe, ¿desea sobreescribirlo?</source>
        <translation>Este ficheiro já existe, deseja substituí-lo?</translation>
    </message>
    <message>
        <source>     Sí    </source>
        <translation>     Sim   </translation>
    </message>
    <message>
        <source>    No    </source>
        <translation>    Não   </translation>
    </message>
    <message>
        <source>Una celda contiene ","</source>
        <translation>Uma célula contém ","</translation>
    </message>
    <message>
        <source>Sin conexión a internet no se puede leer el listado de usuarios</source>
        <translation>Sem ligação à internet não é possível ler a lista de utilizadores</translation>
    </message>
    <message>
        <source>Este email no existe</source>
        <translation>Este e-mail não existe</translation>
    </message>
    <message>
        <source>Selecciona</source>
        <translation>Selecionar</translation>
    </message>
    <message>
        <source>no se puede crear </source>
        <translation>não é possível criar </translation>
    </message>
    <message>
        <source>Abierta</source>
        <translation>Aberta</translation>
    </message>
    <message>
        <source>Cerrada</source>
        <translation>Fechada</translation>
    </message>
    <message>
        <source>Orden de abrir</source>
        <translation>Ordem de abertura</translation>
    </message>
    <message>
        <source>Orden de cerrar</source>
        <translation>Ordem de fecho</translation>
    </message>
    <message>
        <source>Abriendo</source>
        <translation>A abrir</translation>
    </message>
    <message>
        <source>Cerrando</source>
        <translation>A fechar</translation>
    </message>
    <message>
        <source>Llamada recibida: abriendo puerta</source>
        <translation>Chamada recebida: a abrir porta</translation>
    </message>
    <message>
        <source>Fuera del horario permitido</source>
        <translation>Fora do horário permitido</translation>
    </message>
    <message>
        <source>Número no habilitado</source>
        <translation>Número não habilitado</translation>
    </message>
    <message>
        <source>Número no registrado</source>
        <translation>Número não registado</translation>
    </message>
    <message>
        <source>Orden dada a la Central</source>
        <translation>Ordem dada à central de incêndio</translation>
    </message>
    <message>
        <source>Orden dada a las Salidas</source>
        <translation>Ordem dada às saídas</translation>
    </message>
    <message>
        <source>Usuario fuera del horario permitido</source>
        <translation>Utilizador fora do horário permitido</translation>
    </message>
    <message>
        <source>Usuario no habilitado</source>
        <translation>Utilizador não habilitado</translation>
    </message>
    <message>
        <source>Usuario demasiado lejos</source>
        <translation>Utilizador demasiado longe</translation>
    </message>
    <message>
        <source>Posición del usuario desconocida</source>
        <translation>Posição do utilizador desconhecida</translation>
    </message>
    <message>
        <source>Posición del equipo no registrada</source>
        <translation>Posição do equipamento não registada</translation>
    </message>
    <message>
        <source>Entrada no activada</source>
        <translation>Entrada não ativada</translation>
    </message>
    <message>
        <source>REGISTRO DE EVENTOS</source>
        <translation>REGISTO DE EVENTOS</translation>
    </message>
    <message>
        <source>Exportar a Excel</source>
        <translation>Exportar para Excel</translation>
    </message>
    <message>
        <source>Leer los eventos</source>
        <translation>Ler os eventos</translation>
    </message>
    <message>
        <source>A partir de: </source>
        <translation>A partir de: </translation>
    </message>
    <message>
        <source>No hay conexión a internet</source>
        <translation>Sem ligação à internet</translation>
    </message>
    <message>
        <source>Central en telecontrol<byte value="xd" />No se puede acceder a la programación</source>
        <translation>Central de incêndio em telecomando<byte value="xd" />Não é possível aceder à programação</translation>
    </message>
    <message>
        <source> No hay ningún equipo conectado</source>
        <translation> Nenhum equipamento ligado</translation>
    </message>
    <message>
        <source>Sin conexión a internet no se puede leer el histórico</source>
        <translation>Sem ligação à internet não é possível ler o histórico</translation>
    </message>
    <message>
        <source>No se ha podido exportar el registro: </source>
        <translation>Não foi possível exportar o registo: </translation>
    </message>
    <message>
        <source>No se puede exportar a Excel porque no está instalado</source>
        <translation>Não é possível exportar para Excel porque não está instalado</translation>
    </message>
    <message>
        <source>no se puede usar la carpeta temporal</source>
        <translation>não é possível usar a pasta temporária</translation>
    </message>
    <message>
        <source>no se puede abrir la aplicación de hojas de cálculo</source>
        <translation>não é possível abrir a aplicação de folhas de cálculo</translation>
    </message>
    <message>
        <source>Alies</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>Porta tancada</source>
        <translation>Porta fechada</translation>
    </message>
    <message>
        <source><byte value="xd" />Compruebe la conexión a internet</source>
        <translation><byte value="xd" />Verifique a ligação à internet</translation>
    </message>
    <message>
        <source>No se ha podido enviar la orden</source>
        <translation>Não foi possível enviar a ordem</translation>
    </message>
    <message>
        <source>Cerrado</source>
        <translation>Fechada</translation>
    </message>
    <message>
        <source>Puerto no válido</source>
        <translation>Porta inválida</translation>
    </message>
    <message>
        <source>Dirección no válida</source>
        <translation>Endereço inválido</translation>
    </message>
    <message>
        <source>Asegúrese que la IP y el puerto coinciden con los del programa AGE44</source>
        <translation>Certifique-se de que o IP e a porta coincidem com os do programa AGE44</translation>
    </message>
    <message>
        <source>Programa de la Central</source>
        <translation>Programa da central</translation>
    </message>
    <message>
        <source>IP : </source>
        <translation>IP : </translation>
    </message>
    <message>
        <source>Puerto : </source>
        <translation>Porta : </translation>
    </message>
    <message>
        <source>Salir sin cambiar</source>
        <translation>Sair sem alterar</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>Aceitar</translation>
    </message>
    <message>
        <source>El puerto no puede estar vacío<byte value="xd" /></source>
        <translation>A porta não pode estar vazia<byte value="xd" /></translation>
    </message>
    <message>
        <source>Error al acceder a la IP de la Central : <byte value="xd" /></source>
        <translation>Erro ao aceder ao IP da central : <byte value="xd" /></translation>
    </message>
    <message>
        <source>Código CID</source>
        <translation>Código CID</translation>
    </message>
    <message>
        <source>Tipo evento</source>
        <translation>Tipo evento</translation>
    </message>
    <message>
        <source>Texto del mensaje</source>
        <translation>Texto da mensagem</translation>
    </message>
    <message>
        <source>Alarma</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source> Avería</source>
        <translation> Avaria</translation>
    </message>
    <message>
        <source> Desconexión</source>
        <translation> Inibição</translation>
    </message>
    <message>
        <source> Prueba</source>
        <translation> Teste</translation>
    </message>
    <message>
        <source> Comunicación con la Central</source>
        <translation> Comunicação com a central</translation>
    </message>
    <message>
        <source> Perdida tensión 230V</source>
        <translation> Perda tensão 230V</translation>
    </message>
    <message>
        <source> Fallo Alimentación principal</source>
        <translation> Falha alimentação principal</translation>
    </message>
    <message>
        <source> Batería baja</source>
        <translation> Bateria baixa</translation>
    </message>
    <message>
        <source> Fallo de tierra</source>
        <translation> Falha de terra</translation>
    </message>
    <message>
        <source> Alarma pulsador</source>
        <translation> Alarme botoneira</translation>
    </message>
    <message>
        <source> Alarma detector</source>
        <translation> Alarme detetor</translation>
    </message>
    <message>
        <source> Avería línea Abierta</source>
        <translation> Avaria linha aberta</translation>
    </message>
    <message>
        <source> Avería línea Cruzada</source>
        <translation> Avaria linha cruzada</translation>
    </message>
    <message>
        <source> Punto Anulado</source>
        <translation> Ponto inibido</translation>
    </message>
    <message>
        <source> Punto en pruebas</source>
        <translation> Ponto em teste</translation>
    </message>
    <message>
        <source> Alarma Pulsador Prueba</source>
        <translation> Alarme botoneira teste</translation>
    </message>
    <message>
        <source> Alarma Detector Prueba</source>
        <translation> Alarme detetor teste</translation>
    </message>
    <message>
        <source> Relé Anulado</source>
        <translation> Relé inibido</translation>
    </message>
    <message>
        <source> Relé Avería línea Abierta</source>
        <translation> Relé avaria linha aberta</translation>
    </message>
    <message>
        <source> Relé Avería línea Cruzada</source>
        <translation> Relé avaria linha cruzada</translation>
    </message>
    <message>
        <source> Relé Avería 24V</source>
        <translation> Relé avaria 24V</translation>
    </message>
    <message>
        <source> Relé Prealarma</source>
        <translation> Relé pré-alarme</translation>
    </message>
    <message>
        <source> Relé Disparo</source>
        <translation> Relé disparo</translation>
    </message>
    <message>
        <source>Relé Aborto</source>
        <translation>Relé aborto</translation>
    </message>
    <message>
        <source> Relé Sirena 1 avería línea Abierta</source>
        <translation> Relé sirene 1 avaria linha aberta</translation>
    </message>
    <message>
        <source> Relé Sirena 1 avería línea Cruzada</source>
        <translation> Relé sirene 1 avaria linha cruzada</translation>
    </message>
    <message>
        <source> Relé Sirena 1 disparo</source>
        <translation> Relé sirene 1 disparo</translation>
    </message>
    <message>
        <source> Relé Sirena 2 avería línea Abierta</source>
        <translation> Relé sirene 2 avaria linha aberta</translation>
    </message>
    <message>
        <source> Relé Sirena 2 avería línea Cruzada</source>
        <translation> Relé sirene 2 avaria linha cruzada</translation>
    </message>
    <message>
        <source> Relé Sirena 2 disparo</source>
        <translation> Relé sirene 2 disparo</translation>
    </message>
    <message>
        <source> Relé Avería General línea Abierta</source>
        <translation> Relé avaria geral linha aberta</translation>
    </message>
    <message>
        <source> Relé Avería General línea Cruzada</source>
        <translation> Relé avaria geral linha cruzada</translation>
    </message>
    <message>
        <source> Relé Avería General disparo</source>
        <translation> Relé avaria geral disparo</translation>
    </message>
    <message>
        <source> Fuente aliment. Avería cargador</source>
        <translation> Fonte alim. avaria carregador</translation>
    </message>
    <message>
        <source> Fuente aliment. Avería batería descargada</source>
        <translation> Fonte alim. avaria bateria descarr.</translation>
    </message>
    <message>
        <source> Fuente aliment. Avería sin red</source>
        <translation> Fonte alim. avaria sem rede</translation>
    </message>
    <message>
        <source> Fuente aliment. Avería 30V</source>
        <translation> Fonte alim. avaria 30V</translation>
    </message>
    <message>
        <source> Avería batería descargada</source>
        <translation> Avaria bateria descarregada</translation>
    </message>
    <message>
        <source> Fallo circuito abierto</source>
        <translation> Falha circuito aberto</translation>
    </message>
    <message>
        <source> Fallo cortocircuito</source>
        <translation> Falha curto-circuito</translation>
    </message>
    <message>
        <source> Zona anulada</source>
        <translation> Zona inibida</translation>
    </message>
    <message>
        <source> Zona en pruebas</source>
        <translation> Zona em teste</translation>
    </message>
    <message>
        <source> Avería cargador baterías</source>
        <translation> Avaria carregador baterias</translation>
    </message>
    <message>
        <source> Avería fallo de baterías</source>
        <translation> Avaria falha de baterias</translation>
    </message>
    <message>
        <source> Avería de la central fallo 220V</source>
        <translation> Avaria da central falha 220V</translation>
    </message>
    <message>
        <source> Sirenas fallo/anuladas</source>
        <translation> Sirenes falha/inibidas</translation>
    </message>
    <message>
        <source> Av. sirenas anuladas</source>
        <translation> Av. sirenes inibidas</translation>
    </message>
    <message>
        <source>Alarma sensor</source>
        <translation>Alarme sensor</translation>
    </message>
    <message>
        <source>Alarma técnica</source>
        <translation>Alarme técnico</translation>
    </message>
    <message>
        <source>Alarma detector Esclavo</source>
        <translation>Alarme detetor escravo</translation>
    </message>
    <message>
        <source>Alarma temperatura</source>
        <translation>Alarme temperatura</translation>
    </message>
    <message>
        <source>Alarma humo</source>
        <translation>Alarme fumo</translation>
    </message>
    <message>
        <source>Alarma pulsador Esclavo</source>
        <translation>Alarme botoneira escrava</translation>
    </message>
    <message>
        <source>Alarma pulsador (Call Point)</source>
        <translation>Alarme botoneira (Call Point)</translation>
    </message>
    <message>
        <source>Alarma pulsador Exterior</source>
        <translation>Alarme botoneira exterior</translation>
    </message>
    <message>
        <source>Alarma prueba incendio</source>
        <translation>Alarme teste incêndio</translation>
    </message>
    <message>
        <source>Alarma prueba no configurado</source>
        <translation>Alarme teste não configurado</translation>
    </message>
    <message>
        <source>Avería comunicación repetidora</source>
        <translation>Avaria comunicação repetidor</translation>
    </message>
    <message>
        <source>Avería comunicación central</source>
        <translation>Avaria comunicação central</translation>
    </message>
    <message>
        <source>Avería comunicación controladora</source>
        <translation>Avaria comunicação controlador</translation>
    </message>
    <message>
        <source>Avería comunicación Módulo 'Remote'</source>
        <translation>Avaria comunicação módulo 'Remote'</translation>
    </message>
    <message>
        <source>Avería comunicación Módulo CID</source>
        <translation>Avaria comunicação módulo CID</translation>
    </message>
    <message>
        <source>Avería comunicación Módulo Red2</source>
        <translation>Avaria comunicação módulo Red2</translation>
    </message>
    <message>
        <source>Avería cargador baterías</source>
        <translation>Avaria carregador baterias</translation>
    </message>
    <message>
        <source>Avería batería averiada</source>
        <translation>Avaria bateria avariada</translation>
    </message>
    <message>
        <source>Avería sin batería</source>
        <translation>Avaria sem bateria</translation>
    </message>
    <message>
        <source>Avería batería descargada</source>
        <translation>Avaria bateria descarregada</translation>
    </message>
    <message>
        <source>Avería batería sobrecargada</source>
        <translation>Avaria bateria sobrecarregada</translation>
    </message>
    <message>
        <source>Avería baja tensión</source>
        <translation>Avaria baixa tensão</translation>
    </message>
    <message>
        <source>Avería sobretensión</source>
        <translation>Avaria sobretensão</translation>
    </message>
    <message>
        <source>Avería no alimentación</source>
        <translation>Avaria sem alimentação</translation>
    </message>
    <message>
        <source>Avería salida 30v</source>
        <translation>Avaria saída 30v</translation>
    </message>
    <message>
        <source>Avería bucle cortocircuito</source>
        <translation>Avaria laço curto-circuito</translation>
    </message>
    <message>
        <source>Avería sensor</source>
        <translation>Avaria sensor</translation>
    </message>
    <message>
        <source>Avería suciedad</source>
        <translation>Avaria sujidade</translation>
    </message>
    <message>
        <source>Avería bucle abierto</source>
        <translation>Avaria laço aberto</translation>
    </message>
    <message>
        <source>Avería consumo bucle</source>
        <translation>Avaria consumo laço</translation>
    </message>
    <message>
        <source>Avería punto no contesta</source>
        <translation>Avaria ponto não responde</translation>
    </message>
    <message>
        <source>Avería KMAY cortocircuito</source>
        <translation>Avaria KMAY curto-circuito</translation>
    </message>
    <message>
        <source>Avería KMAY circuito abierto</source>
        <translation>Avaria KMAY circuito aberto</translation>
    </message>
    <message>
        <source>Avería MSTAY cortocircuito</source>
        <translation>Avaria MSTAY curto-circuito</translation>
    </message>
    <message>
        <source>Avería MSTAY circuito abierto</source>
        <translation>Avaria MSTAY circuito aberto</translation>
    </message>
    <message>
        <source>Avería técnica</source>
        <translation>Avaria técnica</translation>
    </message>
    <message>
        <source>Avería Relé linea abierta</source>
        <translation>Avaria relé linha aberta</translation>
    </message>
    <message>
        <source>Avería Relé cortocircuito</source>
        <translation>Avaria relé curto-circuito</translation>
    </message>
    <message>
        <source>Avería Relé no activo</source>
        <translation>Avaria relé não ativo</translation>
    </message>
    <message>
        <source>Avería Relé 24V</source>
        <translation>Avaria relé 24V</translation>
    </message>
    <message>
        <source>Pérdida GSM</source>
        <translation>Perda GSM</translation>
    </message>
    <message>
        <source>Pérdida ADSL</source>
        <translation>Perda ADSL</translation>
    </message>
    <message>
        <source>Pérdida CRA</source>
        <translation>Perda CRA</translation>
    </message>
    <message>
        <source>Pérdida Servidor</source>
        <translation>Perda servidor</translation>
    </message>
    <message>
        <source>Pérdida COM</source>
        <translation>Perda COM</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>N. Disp.</source>
        <translation>N. Disp.</translation>
    </message>
    <message>
        <source>N. Rest.</source>
        <translation>N. Rep.</translation>
    </message>
    <message>
        <source>T. Disp.</source>
        <translation>T. Disp.</translation>
    </message>
    <message>
        <source>T. Rest.</source>
        <translation>T. Rep.</translation>
    </message>
    <message>
        <source>Sal.</source>
        <translation>Saí.</translation>
    </message>
    <message>
        <source>Activ.</source>
        <translation>Ativ.</translation>
    </message>
    <message>
        <source>Entrada</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>T.Ent</source>
        <translation>T.Ent</translation>
    </message>
    <message>
        <source>T.Des.</source>
        <translation>T.Des.</translation>
    </message>
    <message>
        <source>   Operadora: </source>
        <translation>   Operadora: </translation>
    </message>
    <message>
        <source>Usuario</source>
        <translation>Utilizador</translation>
    </message>
    <message>
        <source>Disp.</source>
        <translation>Disp.</translation>
    </message>
    <message>
        <source>Rest.</source>
        <translation>Rep.</translation>
    </message>
    <message>
        <source>Mensaje disparo/mensaje restaura</source>
        <translation>Mensagem disparo/mensagem reposição</translation>
    </message>
    <message>
        <source>Inicio</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Alim.</source>
        <translation>Alim.</translation>
    </message>
    <message>
        <source>CRA</source>
        <translation>CRA</translation>
    </message>
    <message>
        <source>Servidor</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>Desac.</source>
        <translation>Desat.</translation>
    </message>
    <message>
        <source>T.Act.</source>
        <translation>T.At.</translation>
    </message>
    <message>
        <source>Todas</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Mensaje activa/Mensaje desactiva</source>
        <translation>Mensagem ativa/Mensagem desativa</translation>
    </message>
    <message>
        <source>Tiempo</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Hora: </source>
        <translation>Hora: </translation>
    </message>
    <message>
        <source>Mensaje de test</source>
        <translation>Mensagem de teste</translation>
    </message>
    <message>
        <source>Mensaje de fallo/Mensaje de recuperación</source>
        <translation>Mensagem de falha/Mensagem de recuperação</translation>
    </message>
    <message>
        <source>ZONA</source>
        <translation>ZONA</translation>
    </message>
    <message>
        <source>NOMBRE</source>
        <translation>NOME</translation>
    </message>
    <message>
        <source>Referencia: </source>
        <translation>Referência: </translation>
    </message>
    <message>
        <source>Fecha: </source>
        <translation>Data: </translation>
    </message>
    <message>
        <source>DESCRIPCION</source>
        <translation>DESCRIÇÃO</translation>
    </message>
    <message>
        <source>Velocidad de comunicación con el puerto serie de la Central<byte value="xd" />
Parámetro : </source>
        <translation>Velocidade de comunicação com a porta série da central<byte value="xd" />
Parâmetro : </translation>
    </message>
    <message>
        <source>Parámetro, código Contact ID y mensaje a enviar según el fallo producido en la Central y teléfonos y e-mails donde enviarlo<byte value="xd" />
Parámetro : a partir de </source>
        <translation>Parâmetro, código Contact ID e mensagem a enviar conforme a avaria da central, e telefones e e-mails para onde enviar<byte value="xd" />
Parâmetro : a partir de </translation>
    </message>
    <message>
        <source>Nombre del fichero con el listado de eventos de la Central<byte value="xd" />
Parámetro : </source>
        <translation>Nome do ficheiro com a lista de eventos da central<byte value="xd" />
Parâmetro : </translation>
    </message>
    <message>
        <source>Dirección de la Central, dos dígitos hexadecimales<byte value="xd" />
Parámetro : </source>
        <translation>Endereço da central, dois dígitos hexadecimais<byte value="xd" />
Parâmetro : </translation>
    </message>
    <message>
        <source>Puerto USB<byte value="xd" />
Puerto de comunicación de este programa con el circuito Korvel</source>
        <translation>Porta USB<byte value="xd" />
Porta de comunicação deste programa com o comunicador Korvel</translation>
    </message>
    <message>
        <source>Identificación<byte value="xd" />
Nombre de la empresa instaladora<byte value="xd" />
Parámetro : </source>
        <translation>Identificação<byte value="xd" />
Nome da empresa instaladora<byte value="xd" />
Parâmetro : </translation>
    </message>
    <message>
        <source>Identificación<byte value="xd" />
Nombre del instalador<byte value="xd" />
Parámetro : </source>
        <translation>Identificação<byte value="xd" />
Nome do instalador<byte value="xd" />
Parâmetro : </translation>
    </message>
    <message>
        <source>Identificación<byte value="xd" />
Referencia de la instalación<byte value="xd" />
Parámetro : </source>
        <translation>Identificação<byte value="xd" />
Referência da instalação<byte value="xd" />
Parâmetro : </translation>
    </message>
    <message>
        <source>Identificación<byte value="xd" />
Contraseña para acceder al circuito por SMS<byte value="xd" />
Parámetro : </source>
        <translation>Identificação<byte value="xd" />
Palavra-passe de acesso ao comunicador por SMS<byte value="xd" />
Parâmetro : </translation>
    </message>
    <message>
        <source>Identificación<byte value="xd" />
Partes activas del circuito: GPRS, ADSL, COM y E/S<byte value="xd" />
Parámetro : </source>
        <translation>Identificação<byte value="xd" />
Partes ativas do comunicador: GPRS, ADSL, COM e E/S<byte value="xd" />
Parâmetro : </translation>
    </message>
    <message>
        <source>Configuración<byte value="xd" />
Modelo de Central conectada al puerto serie</source>
        <translation>Configuração<byte value="xd" />
Modelo de central ligada à porta série</translation>
    </message>
    <message>
        <source>Configuración<byte value="xd" />
Dirección MAC del circuito</source>
        <translation>Configuração<byte value="xd" />
Endereço MAC do comunicador</translation>
    </message>
    <message>
        <source>Configuración<byte value="xd" />
Importar el listado de operadoras desde un fichero</source>
        <translation>Configuração<byte value="xd" />
Importar a lista de operadoras de um ficheiro</translation>
    </message>
    <message>
        <source>Configuración<byte value="xd" />
Exportar el listado de operadoras a un fichero</source>
        <translation>Configuração<byte value="xd" />
Exportar a lista de operadoras para um ficheiro</translation>
    </message>
    <message>
        <source>Configuración<byte value="xd" />
Grabar en el circuito los campos modificados</source>
        <translation>Configuração<byte value="xd" />
Gravar no comunicador os campos alterados</translation>
    </message>
    <message>
        <source>Configuración<byte value="xd" />
Código de acceso a la programación. Mínimo 6 caracteres  <byte value="xd" />
Parámetro : </source>
        <translation>Configuração<byte value="xd" />
Código de acesso à programação. Mínimo 6 caracteres  <byte value="xd" />
Parâmetro : </translation>
    </message>
    <message>
        <source>Configuración<byte value="xd" />
UTC, zona horaria de referencia <byte value="xd" />
Parámetro : </source>
        <translation>Configuração<byte value="xd" />
UTC, fuso horário de referência <byte value="xd" />
Parâmetro : </translation>
    </message>
    <message>
        <source>Configuración<byte value="xd" />
Velocidad del puerto de comunicación<byte value="xd" />
Parámetro : </source>
        <translation>Configuração<byte value="xd" />
Velocidade da porta de comunicação<byte value="xd" />
Parâmetro : </translation>
    </message>
    <message>
        <source>Configuración<byte value="xd" />
Tiempo de espera del puerto de comunicación<byte value="xd" />
Parámetro : </source>
        <translation>Configuração<byte value="xd" />
Tempo de espera da porta de comunicação<byte value="xd" />
Parâmetro : </translation>
    </message>
    <message>
        <source>Configuración<byte value="xd" />
PIN de la tarjeta SIM<byte value="xd" />
Parámetro : </source>
        <translation>Configuração<byte value="xd" />
PIN do cartão SIM<byte value="xd" />
Parâmetro : </translation>
    </message>
    <message>
        <source>Configuración<byte value="xd" />
Número de teléfono de la tarjeta SIM<byte value="xd" />
Parámetro : </source>
        <translation>Configuração<byte value="xd" />
Número de telefone do cartão SIM<byte value="xd" />
Parâmetro : </translation>
    </message>
    <message>
        <source>Configuración<byte value="xd" />
Operadoras GPRS: nombre, APN, usuario y contraseña<byte value="xd" />
Parámetro : a partir de </source>
        <translation>Configuração<byte value="xd" />
Operadoras GPRS: nome, APN, utilizador e palavra-passe<byte value="xd" />
Parâmetro : a partir de </translation>
    </message>
    <message>
        <source>Configuración<byte value="xd" />
Enviar a la App el código Contact ID que se envía a la CRA<byte value="xd" />
Parámetro : </source>
        <translation>Configuração<byte value="xd" />
Enviar para a App o código Contact ID enviado à CRA<byte value="xd" />
Parâmetro : </translation>
    </message>
    <message>
        <source>Configuración DHCP<byte value="xd" />
Dirección IP asignada por el servidor DHCP<byte value="xd" />
Parámetro : </source>
        <translation>Configuração DHCP<byte value="xd" />
Endereço IP atribuído pelo servidor DHCP<byte value="xd" />
Parâmetro : </translation>
    </message>
    <message>
        <source>Configuración DHCP<byte value="xd" />
Dirección IP fija del circuito<byte value="xd" />
Parámetro : </source>
        <translation>Configuração DHCP<byte value="xd" />
Endereço IP fixo do comunicador<byte value="xd" />
Parâmetro : </translation>
    </message>
    <message>
        <source>Configuración DHCP<byte value="xd" />
Puerta de enlace<byte value="xd" />
Parámetro : </source>
        <translation>Configuração DHCP<byte value="xd" />
Gateway<byte value="xd" />
Parâmetro : </translation>
    </message>
    <message>
        <source>Configuración DHCP<byte value="xd" />
Máscara de subred<byte value="xd" />
Parámetro : </source>
        <translation>Configuração DHCP<byte value="xd" />
Máscara de sub-rede<byte value="xd" />
Parâmetro : </translation>
    </message>
    <message>
        <source>Configuración DHCP<byte value="xd" />
Servidor DNS primario<byte value="xd" />
Parámetro : </source>
        <translation>Configuração DHCP<byte value="xd" />
Servidor DNS primário<byte value="xd" />
Parâmetro : </translation>
    </message>
    <message>
        <source>Configuración DHCP<byte value="xd" />
Servidor DNS secundario<byte value="xd" />
Parámetro : </source>
        <translation>Configuração DHCP<byte value="xd" />
Servidor DNS secundário<byte value="xd" />
Parâmetro : </translation>
    </message>
    <message>
        <source>Configuración del software<byte value="xd" />
Teléfono 1 al que se envían los SMS<byte value="xd" />
Parámetro : </source>
        <translation>Configuração do software<byte value="xd" />
Telefone 1 para onde se enviam os SMS<byte value="xd" />
Parâmetro : </translation>
    </message>
    <message>
        <source>Configuración del software<byte value="xd" />
Teléfono 2 al que se envían los SMS<byte value="xd" />
Parámetro : </source>
        <translation>Configuração do software<byte value="xd" />
Telefone 2 para onde se enviam os SMS<byte value="xd" />
Parâmetro : </translation>
    </message>
    <message>
        <source>Configuración del software<byte value="xd" />
Teléfono 3 al que se envían los SMS<byte value="xd" />
Parámetro : </source>
        <translation>Configuração do software<byte value="xd" />
Telefone 3 para onde se enviam os SMS<byte value="xd" />
Parâmetro : </translation>
    </message>
    <message>
        <source>Configuración del software<byte value="xd" />
Teléfono 4 al que se envían los SMS<byte value="xd" />
Parámetro : </source>
        <translation>Configuração do software<byte value="xd" />
Telefone 4 para onde se enviam os SMS<byte value="xd" />
Parâmetro : </translation>
    </message>
    <message>
        <source>Configuración del software<byte value="xd" />
Dirección 1 a la que se envían los e-mails<byte value="xd" />
Parámetro : </source>
        <translation>Configuração do software<byte value="xd" />
Endereço 1 para onde se enviam os e-mails<byte value="xd" />
Parâmetro : </translation>
    </message>
    <message>
        <source>Configuración del software<byte value="xd" />
Dirección 2 a la que se envían los e-mails<byte value="xd" />
Parámetro : </source>
        <translation>Configuração do software<byte value="xd" />
Endereço 2 para onde se enviam os e-mails<byte value="xd" />
Parâmetro : </translation>
    </message>
    <message>
        <source>Configuración del software<byte value="xd" />
Dirección 3 a la que se envían los e-mails<byte value="xd" />
Parámetro : </source>
        <translation>Configuração do software<byte value="xd" />
Endereço 3 para onde se enviam os e-mails<byte value="xd" />
Parâmetro : </translation>
    </message>
    <message>
        <source>Configuración del software<byte value="xd" />
Dirección 4 a la que se envían los e-mails<byte value="xd" />
Parámetro : </source>
        <translation>Configuração do software<byte value="xd" />
Endereço 4 para onde se enviam os e-mails<byte value="xd" />
Parâmetro : </translation>
    </message>
    <message>
        <source>Configuración del software<byte value="xd" />
Servidor SMTP de correo saliente<byte value="xd" />
Parámetro : </source>
        <translation>Configuração do software<byte value="xd" />
Servidor SMTP de correio de saída<byte value="xd" />
Parâmetro : </translation>
    </message>
    <message>
        <source>Configuración del software<byte value="xd" />
Usuario del servidor de correo<byte value="xd" />
Parámetro : </source>
        <translation>Configuração do software<byte value="xd" />
Utilizador do servidor de correio<byte value="xd" />
Parâmetro : </translation>
    </message>
    <message>
        <source>Configuración del software<byte value="xd" />
Contraseña del servidor de correo<byte value="xd" />
Parámetro : </source>
        <translation>Configuração do software<byte value="xd" />
Palavra-passe do servidor de correio<byte value="xd" />
Parâmetro : </translation>
    </message>
    <message>
        <source>Configuración del software<byte value="xd" />
Remitente de los e-mails<byte value="xd" />
Parámetro : </source>
        <translation>Configuração do software<byte value="xd" />
Remetente dos e-mails<byte value="xd" />
Parâmetro : </translation>
    </message>
    <message>
        <source>Configuración del software<byte value="xd" />
Asunto de los e-mails<byte value="xd" />
Parámetro : </source>
        <translation>Configuração do software<byte value="xd" />
Assunto dos e-mails<byte value="xd" />
Parâmetro : </translation>
    </message>
    <message>
        <source>Configuración del software<byte value="xd" />
Puerto del servidor de correo<byte value="xd" />
Parámetro : </source>
        <translation>Configuração do software<byte value="xd" />
Porta do servidor de correio<byte value="xd" />
Parâmetro : </translation>
    </message>
    <message>
        <source>Configuración del software<byte value="xd" />
Usuario 1 de la App<byte value="xd" />
Parámetro : </source>
        <translation>Configuração do software<byte value="xd" />
Utilizador 1 da App<byte value="xd" />
Parâmetro : </translation>
    </message>
    <message>
        <source>Configuración del software<byte value="xd" />
Usuario 2 de la App<byte value="xd" />
Parámetro : </source>
        <translation>Configuração do software<byte value="xd" />
Utilizador 2 da App<byte value="xd" />
Parâmetro : </translation>
    </message>
    <message>
        <source>Configuración del software<byte value="xd" />
Usuario 3 de la App<byte value="xd" />
Parámetro : </source>
        <translation>Configuração do software<byte value="xd" />
Utilizador 3 da App<byte value="xd" />
Parâmetro : </translation>
    </message>
    <message>
        <source>Configuración del software<byte value="xd" />
Usuario 4 de la App<byte value="xd" />
Parámetro : </source>
        <translation>Configuração do software<byte value="xd" />
Utilizador 4 da App<byte value="xd" />
Parâmetro : </translation>
    </message>
    <message>
        <source>Configuración del software. Transmisión por IP<byte value="xd" />
Dirección IP principal de la CRA 1<byte value="xd" />
Parámetro : </source>
        <translation>Configuração do software. Transmissão por IP<byte value="xd" />
Endereço IP principal da CRA 1<byte value="xd" />
Parâmetro : </translation>
    </message>
    <message>
        <source>Configuración del software. Transmisión por IP<byte value="xd" />
Dirección IP secundaria de la CRA 1<byte value="xd" />
Parámetro : </source>
        <translation>Configuração do software. Transmissão por IP<byte value="xd" />
Endereço IP secundário da CRA 1<byte value="xd" />
Parâmetro : </translation>
    </message>
    <message>
        <source>Configuración del software. Transmisión por IP<byte value="xd" />
Puerto principal de la CRA 1<byte value="xd" />
Parámetro : </source>
        <translation>Configuração do software. Transmissão por IP<byte value="xd" />
Porta principal da CRA 1<byte value="xd" />
Parâmetro : </translation>
    </message>
    <message>
        <source>Configuración del software. Transmisión por IP<byte value="xd" />
Puerto secundario de la CRA 1<byte value="xd" />
Parámetro : </source>
        <translation>Configuração do software. Transmissão por IP<byte value="xd" />
Porta secundária da CRA 1<byte value="xd" />
Parâmetro : </translation>
    </message>
    <message>
        <source>Configuración del software. Transmisión por IP<byte value="xd" />
Dirección IP principal de la CRA 2<byte value="xd" />
Parámetro : </source>
        <translation>Configuração do software. Transmissão por IP<byte value="xd" />
Endereço IP principal da CRA 2<byte value="xd" />
Parâmetro : </translation>
    </message>
    <message>
        <source>Configuración del software. Transmisión por IP<byte value="xd" />
Dirección IP secundaria de la CRA 2<byte value="xd" />
Parámetro : </source>
        <translation>Configuração do software. Transmissão por IP<byte value="xd" />
Endereço IP secundário da CRA 2<byte value="xd" />
Parâmetro : </translation>
    </message>
    <message>
        <source>Configuración del software. Transmisión por IP<byte value="xd" />
Puerto principal de la CRA 2<byte value="xd" />
Parámetro : </source>
        <translation>Configuração do software. Transmissão por IP<byte value="xd" />
Porta principal da CRA 2<byte value="xd" />
Parâmetro : </translation>
    </message>
    <message>
        <source>Configuración del software. Transmisión por IP<byte value="xd" />
Puerto secundario de la CRA 2<byte value="xd" />
Parámetro : </source>
        <translation>Configuração do software. Transmissão por IP<byte value="xd" />
Porta secundária da CRA 2<byte value="xd" />
Parâmetro : </translation>
    </message>
    <message>
        <source>Configuración del software. Transmisión por IP<byte value="xd" />
Abonado principal en la CRA 1<byte value="xd" />
Parámetro : </source>
        <translation>Configuração do software. Transmissão por IP<byte value="xd" />
Número de cliente principal na CRA 1<byte value="xd" />
Parâmetro : </translation>
    </message>
    <message>
        <source>Configuración del software. Transmisión por IP<byte value="xd" />
Abonado secundario en la CRA 1<byte value="xd" />
Parámetro : </source>
        <translation>Configuração do software. Transmissão por IP<byte value="xd" />
Número de cliente secundário na CRA 1<byte value="xd" />
Parâmetro : </translation>
    </message>
    <message>
        <source>Configuración del software. Transmisión por IP<byte value="xd" />
Abonado principal en la CRA 2<byte value="xd" />
Parámetro : </source>
        <translation>Configuração do software. Transmissão por IP<byte value="xd" />
Número de cliente principal na CRA 2<byte value="xd" />
Parâmetro : </translation>
    </message>
    <message>
        <source>Configuración del software. Transmisión por IP<byte value="xd" />
Abonado secundario en la CRA 2<byte value="xd" />
Parámetro : </source>
        <translation>Configuração do software. Transmissão por IP<byte value="xd" />
Número de cliente secundário na CRA 2<byte value="xd" />
Parâmetro : </translation>
    </message>
    <message>
        <source>Configuración del software. Transmisión por IP<byte value="xd" />
Tiempo de polling con la CRA, en minutos<byte value="xd" />
Parámetro : </source>
        <translation>Configuração do software. Transmissão por IP<byte value="xd" />
Tempo de polling com a CRA, em minutos<byte value="xd" />
Parâmetro : </translation>
    </message>
    <message>
        <source>Configuración del software. Transmisión por IP<byte value="xd" />
Códigos enviados a la CRA en hexadecimal<byte value="xd" />
Parámetro : </source>
        <translation>Configuração do software. Transmissão por IP<byte value="xd" />
Códigos enviados à CRA em hexadecimal<byte value="xd" />
Parâmetro : </translation>
    </message>
    <message>
        <source>Usuario<byte value="xd" />
Alias, tiempos de disparo y restauración y tipo de contacto de las entradas<byte value="xd" />
Parámetro : a partir de </source>
        <translation>Utilizador<byte value="xd" />
Alias, tempos de disparo e reposição e tipo de contacto das entradas<byte value="xd" />
Parâmetro : a partir de </translation>
    </message>
    <message>
        <source>Usuario<byte value="xd" />
Avisos de App, SMS y e-mail, código Contact ID y mensajes de las entradas<byte value="xd" />
Parámetro : a partir de </source>
        <translation>Utilizador<byte value="xd" />
Avisos de App, SMS e e-mail, código Contact ID e mensagens das entradas<byte value="xd" />
Parâmetro : a partir de </translation>
    </message>
    <message>
        <source>Usuario<byte value="xd" />
Alias y tiempos de las salidas<byte value="xd" />
Parámetro : a partir de </source>
        <translation>Utilizador<byte value="xd" />
Alias e tempos das saídas<byte value="xd" />
Parâmetro : a partir de </translation>
    </message>
    <message>
        <source>Usuario<byte value="xd" />
Avisos de App, SMS y e-mail, código Contact ID y mensajes de las salidas<byte value="xd" />
Parámetro : a partir de </source>
        <translation>Utilizador<byte value="xd" />
Avisos de App, SMS e e-mail, código Contact ID e mensagens das saídas<byte value="xd" />
Parâmetro : a partir de </translation>
    </message>
    <message>
        <source>Usuario<byte value="xd" />
Causas que activan cada salida<byte value="xd" />
Parámetro : a partir de </source>
        <translation>Utilizador<byte value="xd" />
Causas que ativam cada saída<byte value="xd" />
Parâmetro : a partir de </translation>
    </message>
    <message>
        <source>Usuario<byte value="xd" />
Entradas que activan cada salida<byte value="xd" />
Parámetro : a partir de </source>
        <translation>Utilizador<byte value="xd" />
Entradas que ativam cada saída<byte value="xd" />
Parâmetro : a partir de </translation>
    </message>
    <message>
        <source>Usuario<byte value="xd" />
Alias, periodo y hora del test<byte value="xd" />
Parámetro : </source>
        <translation>Utilizador<byte value="xd" />
Alias, período e hora do teste<byte value="xd" />
Parâmetro : </translation>
    </message>
    <message>
        <source>Usuario<byte value="xd" />
Avisos de App, SMS y e-mail, código Contact ID y mensaje del test<byte value="xd" />
Parámetro : </source>
        <translation>Utilizador<byte value="xd" />
Avisos de App, SMS e e-mail, código Contact ID e mensagem do teste<byte value="xd" />
Parâmetro : </translation>
    </message>
    <message>
        <source>Usuario<byte value="xd" />
Alias, niveles y tiempos del tamper<byte value="xd" />
Parámetro : </source>
        <translation>Utilizador<byte value="xd" />
Alias, níveis e tempos do tamper<byte value="xd" />
Parâmetro : </translation>
    </message>
    <message>
        <source>Usuario<byte value="xd" />
Avisos de App, SMS y e-mail, código Contact ID y mensajes del tamper<byte value="xd" />
Parámetro : </source>
        <translation>Utilizador<byte value="xd" />
Avisos de App, SMS e e-mail, código Contact ID e mensagens do tamper<byte value="xd" />
Parâmetro : </translation>
    </message>
    <message>
        <source>Usuario<byte value="xd" />
Alias, niveles y tiempos de la alimentación<byte value="xd" />
Parámetro : </source>
        <translation>Utilizador<byte value="xd" />
Alias, níveis e tempos da alimentação<byte value="xd" />
Parâmetro : </translation>
    </message>
    <message>
        <source>Usuario<byte value="xd" />
Avisos de App, SMS y e-mail, código Contact ID y mensajes de la alimentación<byte value="xd" />
Parámetro : </source>
        <translation>Utilizador<byte value="xd" />
Avisos de App, SMS e e-mail, código Contact ID e mensagens da alimentação<byte value="xd" />
Parâmetro : </translation>
    </message>
    <message>
        <source>Usuario<byte value="xd" />
Avisos de pérdida y recuperación de las comunicaciones<byte value="xd" />
Parámetro : a partir de </source>
        <translation>Utilizador<byte value="xd" />
Avisos de perda e recuperação das comunicações<byte value="xd" />
Parâmetro : a partir de </translation>
    </message>
    <message>
        <source>Usuario<byte value="xd" />
Avisos de App, SMS y e-mail, código Contact ID y mensaje de inicio del circuito<byte value="xd" />
Parámetro : </source>
        <translation>Utilizador<byte value="xd" />
Avisos de App, SMS e e-mail, código Contact ID e mensagem de arranque do comunicador<byte value="xd" />
Parâmetro : </translation>
    </message>
    <message>
        <source>Central Aguilera<byte value="xd" />
Código Contact ID y mensaje a enviar según el evento de la Central y teléfonos y e-mails donde enviarlo<byte value="xd" />
Parámetro : a partir de </source>
        <translation>Central Aguilera<byte value="xd" />
Código Contact ID e mensagem a enviar conforme o evento da central, e telefones e e-mails para onde enviar<byte value="xd" />
Parâmetro : a partir de </translation>
    </message>
    <message>
        <source>Central Aguilera<byte value="xd" />
Nombre del fichero con el listado de zonas<byte value="xd" />
Parámetro : </source>
        <translation>Central Aguilera<byte value="xd" />
Nome do ficheiro com a lista de zonas<byte value="xd" />
Parâmetro : </translation>
    </message>
    <message>
        <source>Central Aguilera<byte value="xd" />
Velocidad de comunicación con el puerto serie de la Central<byte value="xd" />
Parámetro : </source>
        <translation>Central Aguilera<byte value="xd" />
Velocidade de comunicação com a porta série da central<byte value="xd" />
Parâmetro : </translation>
    </message>
    <message>
        <source>Central Aguilera<byte value="xd" />
Código Contact ID y nombre de cada zona<byte value="xd" />
Parámetro : a partir de </source>
        <translation>Central Aguilera<byte value="xd" />
Código Contact ID e nome de cada zona<byte value="xd" />
Parâmetro : a partir de </translation>
    </message>
    <message>
        <source>Central Aguilera<byte value="xd" />
Importar el listado de zonas desde un fichero</source>
        <translation>Central Aguilera<byte value="xd" />
Importar a lista de zonas de um ficheiro</translation>
    </message>
    <message>
        <source>Central Aguilera<byte value="xd" />
Exportar el listado de zonas a un fichero</source>
        <translation>Central Aguilera<byte value="xd" />
Exportar a lista de zonas para um ficheiro</translation>
    </message>
    <message>
        <source>Central BC600<byte value="xd" />
Parámetro, código Contact ID y mensaje a enviar según el evento de la Central y teléfonos y e-mails donde enviarlo<byte value="xd" />
Parámetro : a partir de </source>
        <translation>Central BC600<byte value="xd" />
Parâmetro, código Contact ID e mensagem a enviar conforme o evento da central, e telefones e e-mails para onde enviar<byte value="xd" />
Parâmetro : a partir de </translation>
    </message>
    <message>
        <source>Central BC600<byte value="xd" />
Nombre del fichero con el listado de eventos de la Central<byte value="xd" />
Parámetro : </source>
        <translation>Central BC600<byte value="xd" />
Nome do ficheiro com a lista de eventos da central<byte value="xd" />
Parâmetro : </translation>
    </message>
    <message>
        <source>Central BC600<byte value="xd" />
Velocidad de comunicación con el puerto serie de la Central<byte value="xd" />
Parámetro : </source>
        <translation>Central BC600<byte value="xd" />
Velocidade de comunicação com a porta série da central<byte value="xd" />
Parâmetro : </translation>
    </message>
    <message>
        <source>Central BC600<byte value="xd" />
Enviar a la App el código Contact ID del listado de eventos<byte value="xd" />
Parámetro : </source>
        <translation>Central BC600<byte value="xd" />
Enviar para a App o código Contact ID da lista de eventos<byte value="xd" />
Parâmetro : </translation>
    </message>
    <message>
        <source>Botón de busqueda<byte value="xd" />
Buscar los circuitos de la cuenta según empresa, instalador y referencia</source>
        <translation>Botão de pesquisa<byte value="xd" />
Pesquisar os comunicadores da conta por empresa, instalador e referência</translation>
    </message>
    <message>
        <source>Botón Prog<byte value="xd" />
Mostrar y leer la programación del circuito</source>
        <translation>Botão Prog<byte value="xd" />
Mostrar e ler a programação do comunicador</translation>
    </message>
    <message>
        <source>Botón ESTADO<byte value="xd" />
Mostrar el estado del circuito</source>
        <translation>Botão ESTADO<byte value="xd" />
Mostrar o estado do comunicador</translation>
    </message>
    <message>
        <source>Configuración bidireccional<byte value="xd" />
Dirección IP del programa de la Central</source>
        <translation>Configuração bidirecional<byte value="xd" />
Endereço IP do programa da central</translation>
    </message>
    <message>
        <source>Configuración bidireccional<byte value="xd" />
Puerto del programa de la Central</source>
        <translation>Configuração bidirecional<byte value="xd" />
Porta do programa da central</translation>
    </message>
    <message>
        <source>Central</source>
        <translation>Central</translation>
    </message>
    <message>
        <source>Central Avenar Bosch</source>
        <translation>Central Avenar Bosch</translation>
    </message>
    <message>
        <source>Central Syncro</source>
        <translation>Central Syncro</translation>
    </message>
    <message>
        <source>Central Cofem-A</source>
        <translation>Central Cofem-A</translation>
    </message>
    <message>
        <source>Central AD300</source>
        <translation>Central AD300</translation>
    </message>
    <message>
        <source>Central AD600</source>
        <translation>Central AD600</translation>
    </message>
    <message>
        <source>Central C-TEC XFP</source>
        <translation>Central C-TEC XFP</translation>
    </message>
    <message>
        <source>Central MA2000</source>
        <translation>Central MA2000</translation>
    </message>
    <message>
        <source>Central JadeBird</source>
        <translation>Central JadeBird</translation>
    </message>
    <message>
        <source>Reset a la Central desde PC</source>
        <translation>Rearme da central a partir do PC</translation>
    </message>
    <message>
        <source>Silenciar zumbador desde PC</source>
        <translation>Silenciar besouro a partir do PC</translation>
    </message>
    <message>
        <source>Silenciar sirena desde PC</source>
        <translation>Silenciar sirene a partir do PC</translation>
    </message>
    <message>
        <source>Accesos<byte value="xd" />
Funcionamiento del botón </source>
        <translation>Acessos<byte value="xd" />
Funcionamento do botão </translation>
    </message>
    <message>
        <source>Salida que se activa, condición de entrada, tiempo de la entrada y tiempo de desactivación de la salida<byte value="xd" />
Parámetro : a partir de </source>
        <translation>Saída que é ativada, condição de entrada, tempo da entrada e tempo de desativação da saída<byte value="xd" />
Parâmetro : a partir de </translation>
    </message>
    <message>
        <source>Accesos<byte value="xd" />
Nombre descriptivo del botón </source>
        <translation>Acessos<byte value="xd" />
Nome descritivo do botão </translation>
    </message>
    <message>
        <source> Accesos<byte value="xd" />
Tiempo que está abriéndose, botón </source>
        <translation> Acessos<byte value="xd" />
Tempo a abrir, botão </translation>
    </message>
    <message>
        <source> Accesos<byte value="xd" />
Tiempo que está abierto, botón </source>
        <translation> Acessos<byte value="xd" />
Tempo aberto, botão </translation>
    </message>
    <message>
        <source> Accesos<byte value="xd" />
Tiempo que está cerrándose, botón </source>
        <translation> Acessos<byte value="xd" />
Tempo a fechar, botão </translation>
    </message>
    <message>
        <source>Parámetro : </source>
        <translation>Parâmetro : </translation>
    </message>
    <message>
        <source>Accesos</source>
        <translation>Acessos</translation>
    </message>
    <message>
        <source>CENTRAL DE INCENDIOS URANO</source>
        <translation>CENTRAL DE INCÊNDIO URANO</translation>
    </message>
    <message>
        <source>CENTRAL DE INCENDIOS SUPRA</source>
        <translation>CENTRAL DE INCÊNDIO SUPRA</translation>
    </message>
    <message>
        <source>CENTRAL DE INCENDIOS KOMTTECH</source>
        <translation>CENTRAL DE INCÊNDIO KOMTTECH</translation>
    </message>
    <message>
        <source>Esta dirección IP no es válida<byte value="xd" />Por favor, entre una dirección correcta</source>
        <translation>Este endereço IP não é válido<byte value="xd" />Por favor, introduza um endereço correto</translation>
    </message>
    <message>
        <source>Esta dirección e-mail no es válida<byte value="xd" />Por favor, entre una dirección correcta</source>
        <translation>Este endereço de e-mail não é válido<byte value="xd" />Por favor, introduza um endereço correto</translation>
    </message>
    <message>
        <source>Nueva actualización</source>
        <translation>Nova atualização</translation>
    </message>
    <message>
        <source>Descargar ahora</source>
        <translation>Transferir agora</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Informació port sèrie i TCP</source>
        <translation>Informação porta série e TCP</translation>
    </message>
    <message>
        <source>Enviar al GSM</source>
        <translation>Enviar ao GSM</translation>
    </message>
    <message>
        <source>Enviar al Korvel</source>
        <translation>Enviar ao Korvel</translation>
    </message>
    <message>
        <source>Parar</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Desconectar</source>
        <translation>Desligar</translation>
    </message>
    <message>
        <source>Identificador: 	</source>
        <translation>Identificador: 	</translation>
    </message>
    <message>
        <source>	CONFLICTO DE HARDWARE<byte value="xd" />
<byte value="xd" />
Este circuito no puede leerse con este programa<byte value="xd" />
</source>
        <translation>	CONFLITO DE HARDWARE<byte value="xd" />
<byte value="xd" />
Este comunicador não pode ser lido com este programa<byte value="xd" />
</translation>
    </message>
    <message>
        <source>Hardware: 	</source>
        <translation>Hardware: 	</translation>
    </message>
    <message>
        <source>GPRS: No disponible</source>
        <translation>GPRS: Não disponível</translation>
    </message>
    <message>
        <source>ADSL : No disponible</source>
        <translation>ADSL : Não disponível</translation>
    </message>
    <message>
        <source>NO DISPONIBLE</source>
        <translation>NÃO DISPONÍVEL</translation>
    </message>
    <message>
        <source> No se puede acceder al puerto :</source>
        <translation> Sem acesso à porta :</translation>
    </message>
    <message>
        <source>Se ha cortado la comunicación con el equipo Korvel</source>
        <translation>A comunicação com o comunicador Korvel foi interrompida</translation>
    </message>
    <message>
        <source>Se ha cortado la comunicación entre el equipo Korvel y el servidor de actualizaciones</source>
        <translation>A comunicação entre o equipamento Korvel e o servidor de atualizações foi interrompida</translation>
    </message>
    <message>
        <source>ERROR EN LA ACTUALIZACION<byte value="xd" />
</source>
        <translation>ERRO NA ATUALIZAÇÃO<byte value="xd" />
</translation>
    </message>
    <message>
        <source><byte value="xd" />
No se ha encontrado el archivo de configuración del programa (korvel.ini) o no es válido.<byte value="xd" />
El programa funcionará con los valores por defecto y no guardará la configuración.<byte value="xd" />
</source>
        <translation><byte value="xd" />
O ficheiro de configuração do programa (korvel.ini) não foi encontrado ou não é válido.<byte value="xd" />
O programa funcionará com os valores predefinidos e não guardará a configuração.<byte value="xd" />
</translation>
    </message>
    <message>
        <source>¡ ATENCIÓN !</source>
        <translation>ATENÇÃO !</translation>
    </message>
    <message>
        <source>    Aceptar   </source>
        <translation>    Aceitar   </translation>
    </message>
    <message>
        <source>    Cerrar   </source>
        <translation>    Fechar   </translation>
    </message>
    <message>
        <source>El identificador del equipo no es válido.<byte value="xd" />
No puede estar vacío ni contener los caracteres "+", "#", "/" ni caracteres de control.</source>
        <translation>O identificador do equipamento não é válido.<byte value="xd" />
Não pode estar vazio nem conter os caracteres "+", "#", "/" nem caracteres de controlo.</translation>
    </message>
    <message>
        <source>Conectando</source>
        <translation>A ligar</translation>
    </message>
    <message>
        <source>Conectando con el circuito</source>
        <translation>A ligar ao comunicador</translation>
    </message>
    <message>
        <source>No se puede abrir este puerto<byte value="xd" />
Desconecte el cable y vuelva a conectarlo</source>
        <translation>Não é possível abrir esta porta<byte value="xd" />
Desligue o cabo e volte a ligá-lo</translation>
    </message>
    <message>
        <source>CONECTADO</source>
        <translation>LIGADO</translation>
    </message>
    <message>
        <source>Leyendo</source>
        <translation>A ler</translation>
    </message>
    <message>
        <source>Anulado</source>
        <translation>Inibido</translation>
    </message>
    <message>
        <source>PREALARMA </source>
        <translation>PRÉ-ALAR. </translation>
    </message>
    <message>
        <source>AV ZONA</source>
        <translation>AV ZONA</translation>
    </message>
    <message>
        <source>AV CTRAL</source>
        <translation>AV CTRAL</translation>
    </message>
    <message>
        <source> Cancelar </source>
        <translation> Cancelar </translation>
    </message>
    <message>
        <source> Cambiar </source>
        <translation> Alterar </translation>
    </message>
    <message>
        <source>¿Está seguro que quiere Rearmar la Central?</source>
        <translation>Tem a certeza de que quer rearmar a central?</translation>
    </message>
    <message>
        <source>Rearmando la Central desde PC</source>
        <translation>A rearmar a central a partir do PC</translation>
    </message>
    <message>
        <source>¿Está seguro que quiere hacer Reset a la Central?</source>
        <translation>Tem a certeza de que quer fazer reset à central?</translation>
    </message>
    <message>
        <source>Reposición de la Central desde PC</source>
        <translation>Reposição da central a partir do PC</translation>
    </message>
    <message>
        <source>¿Está seguro que quiere silenciar el zumbador?</source>
        <translation>Tem a certeza de que quer silenciar o besouro?</translation>
    </message>
    <message>
        <source>    Enterado    </source>
        <translation>   Reconhecido  </translation>
    </message>
    <message>
        <source>¿Está seguro que quiere silenciar la sirena?</source>
        <translation>Tem a certeza de que quer silenciar a sirene?</translation>
    </message>
    <message>
        <source>¿Está seguri que quiere silenciar/activar la sirena?</source>
        <translation>Tem a certeza de que quer silenciar/ativar a sirene?</translation>
    </message>
    <message>
        <source>Disparo sirena desde PC</source>
        <translation>Disparo da sirene a partir do PC</translation>
    </message>
    <message>
        <source>Activar sirenas desde PC</source>
        <translation>Ativar sirenes a partir do PC</translation>
    </message>
    <message>
        <source>Evacuación manual desde PC</source>
        <translation>Evacuação manual a partir do PC</translation>
    </message>
    <message>
        <source>Activar modo pruebas/anulado desde PC</source>
        <translation>Ativar modo teste/inibição a partir do PC</translation>
    </message>
    <message>
        <source> Se cambiará el estado de la salida </source>
        <translation> Será alterado o estado da saída </translation>
    </message>
    <message>
        <source>  ¡ ATENCIÓN !</source>
        <translation>  ATENÇÃO !</translation>
    </message>
    <message>
        <source>Central no conectada</source>
        <translation>Central não ligada</translation>
    </message>
    <message>
        <source>AVERIA EN LAZO</source>
        <translation>AVARIA NO LAÇO</translation>
    </message>
    <message>
        <source>AVERIA EN SIRENAS</source>
        <translation>AVARIA NAS SIRENES</translation>
    </message>
    <message>
        <source>AVERIA DE ALIMENTACION</source>
        <translation>AVARIA DE ALIMENTAÇÃO</translation>
    </message>
    <message>
        <source>AVERIA DERIV. A TIERRA</source>
        <translation>AVARIA FUGA À TERRA</translation>
    </message>
    <message>
        <source>AVERIA FUERA DE SERVICIO</source>
        <translation>AVARIA FORA DE SERVIÇO</translation>
    </message>
    <message>
        <source>AVERIA DE SISTEMA</source>
        <translation>AVARIA DE SISTEMA</translation>
    </message>
    <message>
        <source>AVERIA EN RS-485/232</source>
        <translation>AVARIA NA RS-485/232</translation>
    </message>
    <message>
        <source>ELEMENTO NO RESPONDE</source>
        <translation>ELEMENTO NÃO RESPONDE</translation>
    </message>
    <message>
        <source>RESPUESTA DOBLE</source>
        <translation>RESPOSTA DUPLA</translation>
    </message>
    <message>
        <source>TIPO CAMBIADO</source>
        <translation>TIPO ALTERADO</translation>
    </message>
    <message>
        <source>CORTE EN ...</source>
        <translation>CORTE EM ...</translation>
    </message>
    <message>
        <source>CRUCE EN ...</source>
        <translation>CURTO-CIRCUITO EM ...</translation>
    </message>
    <message>
        <source>ELEMENTO SUCIO</source>
        <translation>ELEMENTO SUJO</translation>
    </message>
    <message>
        <source>FALLO DE 24V EN MÓDULO</source>
        <translation>FALHA DE 24V NO MÓDULO</translation>
    </message>
    <message>
        <source>SEÑAL TÉCNICA</source>
        <translation>SINAL TÉCNICO</translation>
    </message>
    <message>
        <source>BATERIA PRIMARIA (RADIO)</source>
        <translation>BATERIA PRIMÁRIA (RÁDIO)</translation>
    </message>
    <message>
        <source>BATERIA SECUNDARIA (RADIO)</source>
        <translation>BATERIA SECUNDÁRIA (RÁDIO)</translation>
    </message>
    <message>
        <source>TAMPER ABIERTO (RADIO)</source>
        <translation>TAMPER ABERTO (RÁDIO)</translation>
    </message>
    <message>
        <source>ERROR FATAL (RADIO)</source>
        <translation>ERRO FATAL (RÁDIO)</translation>
    </message>
    <message>
        <source>ERROR DE RADIOFRECUENCIA</source>
        <translation>ERRO DE RADIOFREQUÊNCIA</translation>
    </message>
    <message>
        <source>DESCONEXION DE ZONA</source>
        <translation>INIBIÇÃO DE ZONA</translation>
    </message>
    <message>
        <source>DESCONEXION DE RELES</source>
        <translation>INIBIÇÃO DE RELÉS</translation>
    </message>
    <message>
        <source>DESCONEXION DE SIRENAS</source>
        <translation>INIBIÇÃO DE SIRENES</translation>
    </message>
    <message>
        <source>DESCONEXION DE ELEMENTO</source>
        <translation>INIBIÇÃO DE ELEMENTO</translation>
    </message>
    <message>
        <source>DISPARO DE SIRENAS MANUAL</source>
        <translation>DISPARO MANUAL DE SIRENES</translation>
    </message>
    <message>
        <source>ACTIVACIÓN MANUAL DE EVACUACIÓN</source>
        <translation>ATIVAÇÃO MANUAL DE EVACUAÇÃO</translation>
    </message>
    <message>
        <source>Evento: %1 de %2</source>
        <translation>Evento: %1 de %2</translation>
    </message>
    <message>
        <source>Cent : </source>
        <translation>Cent : </translation>
    </message>
    <message>
        <source>Zona : </source>
        <translation>Zona : </translation>
    </message>
    <message>
        <source>Lazo: </source>
        <translation>Laço: </translation>
    </message>
    <message>
        <source>Dir.  : </source>
        <translation>End.  : </translation>
    </message>
    <message>
        <source>Central:  </source>
        <translation>Central:  </translation>
    </message>
    <message>
        <source>Central : </source>
        <translation>Central : </translation>
    </message>
    <message>
        <source> SERVICIO</source>
        <translation> SERVIÇO</translation>
    </message>
    <message>
        <source>ALARMA</source>
        <translation>ALARME</translation>
    </message>
    <message>
        <source>AVERÍA</source>
        <translation>AVARIA</translation>
    </message>
    <message>
        <source>DESCONEXIÓN</source>
        <translation>INIBIÇÃO</translation>
    </message>
    <message>
        <source>ENTERADO</source>
        <translation>RECONHECIDO</translation>
    </message>
    <message>
        <source>REARME</source>
        <translation>REARME</translation>
    </message>
    <message>
        <source>SILENCIAR SIRENAS</source>
        <translation>SILENCIAR SIRENES</translation>
    </message>
    <message>
        <source>Central: </source>
        <translation>Central: </translation>
    </message>
    <message>
        <source>Dir: </source>
        <translation>End: </translation>
    </message>
    <message>
        <source>Alarma sistema</source>
        <translation>Alarme de sistema</translation>
    </message>
    <message>
        <source>Evacuación manual</source>
        <translation>Evacuação manual</translation>
    </message>
    <message>
        <source>Avería</source>
        <translation>Avaria</translation>
    </message>
    <message>
        <source>EVENTO</source>
        <translation>EVENTO</translation>
    </message>
    <message>
        <source>FUEGO</source>
        <translation>FOGO</translation>
    </message>
    <message>
        <source>EVACUACIÓN</source>
        <translation>EVACUAÇÃO</translation>
    </message>
    <message>
        <source>DISPARO SIRENAS</source>
        <translation>DISPARO SIRENES</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>REARME</translation>
    </message>
    <message>
        <source>ALARMAS DE FUEGO</source>
        <translation>ALARMES DE FOGO</translation>
    </message>
    <message>
        <source>AVERÍAS</source>
        <translation>AVARIAS</translation>
    </message>
    <message>
        <source>DESCONEXIONES</source>
        <translation>INIBIÇÕES</translation>
    </message>
    <message>
        <source>OFFLINE</source>
        <translation>OFFLINE</translation>
    </message>
    <message>
        <source> ESTADO DE ALARMA: </source>
        <translation> ESTADO DE ALARME: </translation>
    </message>
    <message>
        <source> ZONA EN ALARMA</source>
        <translation> ZONA EM ALARME</translation>
    </message>
    <message>
        <source> ESTADO DE AVERIA: </source>
        <translation> ESTADO DE AVARIA: </translation>
    </message>
    <message>
        <source> ZONA EN AVERIA</source>
        <translation> ZONA EM AVARIA</translation>
    </message>
    <message>
        <source> ESTADO DE DESCONEXION: </source>
        <translation> ESTADO DE DESLIGAÇÃO: </translation>
    </message>
    <message>
        <source> ZONA DESCONECTADA</source>
        <translation> ZONA DESLIGADA</translation>
    </message>
    <message>
        <source> ESTADO DE PRUEBAS: </source>
        <translation> ESTADO DE TESTES: </translation>
    </message>
    <message>
        <source> ZONA EN PRUEBA</source>
        <translation> ZONA EM TESTE</translation>
    </message>
    <message>
        <source>AVERIA</source>
        <translation>AVARIA</translation>
    </message>
    <message>
        <source>DESCONEC.</source>
        <translation>DESLIG.</translation>
    </message>
    <message>
        <source>PRUEBA</source>
        <translation>TESTE</translation>
    </message>
    <message>
        <source>CENTRAL AGUILERA</source>
        <translation>CENTRAL AGUILERA</translation>
    </message>
    <message>
        <source>SILENCIO</source>
        <translation>SILÊNCIO</translation>
    </message>
    <message>
        <source>REPOSICION</source>
        <translation>REPOSIÇÃO</translation>
    </message>
    <message>
        <source>  PROCESO EN CURSO</source>
        <translation>  PROCESSO EM CURSO</translation>
    </message>
    <message>
        <source>  Espere un momento, por favor ...</source>
        <translation>  Aguarde um momento, por favor ...</translation>
    </message>
    <message>
        <source>  SIRENAS</source>
        <translation>  SIRENES</translation>
    </message>
    <message>
        <source>RETARDO SALIDAS</source>
        <translation>RETARDO SAÍDAS</translation>
    </message>
    <message>
        <source>DESCONEXION</source>
        <translation>DESLIGAÇÃO</translation>
    </message>
    <message>
        <source>RED 230 V</source>
        <translation>REDE 230 V</translation>
    </message>
    <message>
        <source>SILENCIAR SIRENAS    </source>
        <translation>SILENCIAR SIRENES    </translation>
    </message>
    <message>
        <source>SILENCIAR ZUMBADOR  </source>
        <translation>SILENCIAR BESOURO   </translation>
    </message>
    <message>
        <source>CONECTAR DESCONECTAR</source>
        <translation>LIGAR DESLIGAR</translation>
    </message>
    <message>
        <source>       PRUEBA AVANCE</source>
        <translation>       TESTE AVANÇO</translation>
    </message>
    <message>
        <source>DISPARO SIRENAS      </source>
        <translation>DISPARO SIRENES      </translation>
    </message>
    <message>
        <source> zonas</source>
        <translation> zonas</translation>
    </message>
    <message>
        <source> (PRUEBAS)</source>
        <translation> (TESTE)</translation>
    </message>
    <message>
        <source>ERROR INTERFACE</source>
        <translation>ERRO INTERFACE</translation>
    </message>
    <message>
        <source>INTERFACE OK</source>
        <translation>INTERFACE OK</translation>
    </message>
    <message>
        <source>9999 Zona de sistema</source>
        <translation>9999 Zona de sistema</translation>
    </message>
    <message>
        <source>CENTRAL EN TELECONTROL</source>
        <translation>CENTRAL EM TELECOMANDO</translation>
    </message>
    <message>
        <source>Dirección lógica</source>
        <translation>Endereço lógico</translation>
    </message>
    <message>
        <source>Fuego</source>
        <translation>Fogo</translation>
    </message>
    <message>
        <source>Fallo</source>
        <translation>Avaria</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Controlo</translation>
    </message>
    <message>
        <source>Nivel usuario</source>
        <translation>Nível utilizador</translation>
    </message>
    <message>
        <source>Nivel instalador</source>
        <translation>Nível instalador</translation>
    </message>
    <message>
        <source>Alarmas</source>
        <translation>Alarmes</translation>
    </message>
    <message>
        <source>Salidas activadas</source>
        <translation>Saídas ativadas</translation>
    </message>
    <message>
        <source>Mensajes técnicos</source>
        <translation>Mensagens técnicas</translation>
    </message>
    <message>
        <source>Fallos</source>
        <translation>Avarias</translation>
    </message>
    <message>
        <source>Deshabilitaciones</source>
        <translation>Inibições</translation>
    </message>
    <message>
        <source>Modo pruebas</source>
        <translation>Modo teste</translation>
    </message>
    <message>
        <source>CENTRAL DE INCENDIOS CLVR</source>
        <translation>CENTRAL DE INCÊNDIO CLVR</translation>
    </message>
    <message>
        <source>CENTRAL DE INCENDIOS K-CONECTA</source>
        <translation>CENTRAL DE INCÊNDIO K-CONECTA</translation>
    </message>
    <message>
        <source>ALARMAS                                     TIPO:</source>
        <translation>ALARMES                                     TIPO:</translation>
    </message>
    <message>
        <source>AVERIAS                                      TIPO:</source>
        <translation>AVARIAS                                      TIPO:</translation>
    </message>
    <message>
        <source>DISPARO                                      RELE:</source>
        <translation>DISPARO                                      RELÉ:</translation>
    </message>
    <message>
        <source>Avería Relé</source>
        <translation>Avaria relé</translation>
    </message>
    <message>
        <source>ANULADA                                     TIPO:</source>
        <translation>INIBIDAS                                    TIPO:</translation>
    </message>
    <message>
        <source> Bucle  </source>
        <translation> Laço   </translation>
    </message>
    <message>
        <source> Zona   </source>
        <translation> Zona   </translation>
    </message>
    <message>
        <source> Punto </source>
        <translation> Ponto </translation>
    </message>
    <message>
        <source>  Punto </source>
        <translation>  Ponto </translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rede</translation>
    </message>
    <message>
        <source>Batería</source>
        <translation>Bateria</translation>
    </message>
    <message>
        <source>Avería general</source>
        <translation>Avaria geral</translation>
    </message>
    <message>
        <source>Av. alimentación</source>
        <translation>Av. alimentação</translation>
    </message>
    <message>
        <source>Relé Sirena</source>
        <translation>Relé sirene</translation>
    </message>
    <message>
        <source>Relé Avería</source>
        <translation>Relé avaria</translation>
    </message>
    <message>
        <source>Avería batería</source>
        <translation>Avaria bateria</translation>
    </message>
    <message>
        <source>PRUEBA/ANULADO</source>
        <translation>TESTE/INIBIDO</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Rearme</translation>
    </message>
    <message>
        <source>Silenciar zumbador</source>
        <translation>Silenciar besouro</translation>
    </message>
    <message>
        <source>Silenciar sirenas</source>
        <translation>Silenciar sirenes</translation>
    </message>
    <message>
        <source>ALARM</source>
        <translation>ALARME</translation>
    </message>
    <message>
        <source>Disparo</source>
        <translation>Disparo</translation>
    </message>
    <message>
        <source>RESET GENERAL</source>
        <translation>REARME GERAL</translation>
    </message>
    <message>
        <source>ALIMENTACIÓN      PRUEBA       ANULADO        EVACUACIÓN</source>
        <translation>ALIMENTAÇÃO       TESTE        INIBIDO        EVACUAÇÃO</translation>
    </message>
    <message>
        <source>FALLO GENERAL     FALLO ALIM.                           ESTADO SIRENAS</source>
        <translation>AVARIA GERAL      AVARIA ALIM.                          ESTADO SIRENES</translation>
    </message>
    <message>
        <source>ALIMENTACIÓN</source>
        <translation>ALIMENTAÇÃO</translation>
    </message>
    <message>
        <source>ANULADO</source>
        <translation>INIBIDO</translation>
    </message>
    <message>
        <source>FALLO GENERAL</source>
        <translation>AVARIA GERAL</translation>
    </message>
    <message>
        <source>FALLO ALIM.</source>
        <translation>AVARIA ALIM.</translation>
    </message>
    <message>
        <source>ESTADO SIRENAS</source>
        <translation>ESTADO SIRENES</translation>
    </message>
    <message>
        <source>SILENCIAR ZUMBADOR</source>
        <translation>SILENCIAR BESOURO</translation>
    </message>
    <message>
        <source>SILENCIAR REACTIVAR</source>
        <translation>SILENCIAR REATIVAR</translation>
    </message>
    <message>
        <source>Equipo no configurado</source>
        <translation>Equipamento não configurado</translation>
    </message>
    <message>
        <source>Sensor Térmico</source>
        <translation>Detetor térmico</translation>
    </message>
    <message>
        <source>Sensor Iónico</source>
        <translation>Detetor iónico</translation>
    </message>
    <message>
        <source>Sensor Óptico (Fotoeléctrico)</source>
        <translation>Detetor ótico (fotoelétrico)</translation>
    </message>
    <message>
        <source>Pulsador Manual de alarma (MCP)</source>
        <translation>Botoneira manual de alarme (MCP)</translation>
    </message>
    <message>
        <source>Módulo de Control salida</source>
        <translation>Módulo de controlo de saída</translation>
    </message>
    <message>
        <source>Módulo de Entrada</source>
        <translation>Módulo de entrada</translation>
    </message>
    <message>
        <source>Módulo de Sistemas de Sprinkler</source>
        <translation>Módulo de sistema de sprinklers</translation>
    </message>
    <message>
        <source>Sensor VIEW</source>
        <translation>Detetor VIEW</translation>
    </message>
    <message>
        <source>Módulo CDI de Zonas Convencionales</source>
        <translation>Módulo CDI de zonas convencionais</translation>
    </message>
    <message>
        <source>Salida de Sirena</source>
        <translation>Saída de sirene</translation>
    </message>
    <message>
        <source>Módulo AUXILIAR (señal técnica)</source>
        <translation>Módulo AUXILIAR (sinal técnico)</translation>
    </message>
    <message>
        <source>Módulo Monitor de Zonas Convencionales (ZMX o M512)</source>
        <translation>Módulo monitor de zonas convencionais (ZMX ou M512)</translation>
    </message>
    <message>
        <source>Sensor Multicriterio</source>
        <translation>Detetor multicritério</translation>
    </message>
    <message>
        <source>001:Fuego</source>
        <translation>001:Fogo</translation>
    </message>
    <message>
        <source>002:Anulado</source>
        <translation>002:Inibido</translation>
    </message>
    <message>
        <source>003:(Test) Fuego (Alarma técnica)</source>
        <translation>003:(Teste) Fogo (alarme técnico)</translation>
    </message>
    <message>
        <source>004:Fallo Trans. Equipo Lazo</source>
        <translation>004:Avaria trans. equipamento laço</translation>
    </message>
    <message>
        <source>005:No Responde, perdido</source>
        <translation>005:Não responde, perdido</translation>
    </message>
    <message>
        <source>006:Tipo ID incorrecto</source>
        <translation>006:Tipo ID incorreto</translation>
    </message>
    <message>
        <source>007:Error Orden retorno Lazo</source>
        <translation>007:Erro ordem retorno laço</translation>
    </message>
    <message>
        <source>008 Circuito abierto módulo</source>
        <translation>008 Circuito aberto módulo</translation>
    </message>
    <message>
        <source>010:Prealarma</source>
        <translation>010:Pré-alarme</translation>
    </message>
    <message>
        <source>024:EQUIPO anulado</source>
        <translation>024:EQUIPAMENTO inibido</translation>
    </message>
    <message>
        <source>033:Cortocircuito</source>
        <translation>033:Curto-circuito</translation>
    </message>
    <message>
        <source>034:Módulo Salida Actv. Test</source>
        <translation>034:Módulo saída teste ativado</translation>
    </message>
    <message>
        <source>035:Módulo Salida Desact. Test</source>
        <translation>035:Módulo saída teste desativado</translation>
    </message>
    <message>
        <source>037:Módulo Aux. Activado</source>
        <translation>037:Módulo aux. ativado</translation>
    </message>
    <message>
        <source>039:Fallo señal CDI-LMS</source>
        <translation>039:Avaria sinal CDI-LMS</translation>
    </message>
    <message>
        <source>041:Avería supervisión CDI-LMS</source>
        <translation>041:Avaria supervisão CDI-LMS</translation>
    </message>
    <message>
        <source>043:OPTIPLEX fallo configuración sensor</source>
        <translation>043:OPTIPLEX avaria configuração detetor</translation>
    </message>
    <message>
        <source>044:Alarma Técnica</source>
        <translation>044:Alarme técnico</translation>
    </message>
    <message>
        <source>045:Avería en Fuente Alimentación</source>
        <translation>045:Avaria na fonte de alimentação</translation>
    </message>
    <message>
        <source>048:Avería Módulo Potenciador de lazo</source>
        <translation>048:Avaria módulo amplificador de laço</translation>
    </message>
    <message>
        <source>050:Alarma térmica</source>
        <translation>050:Alarme térmico</translation>
    </message>
    <message>
        <source>055:Sensor View dirección inválida</source>
        <translation>055:Detetor View endereço inválido</translation>
    </message>
    <message>
        <source>056:Sistema Extinción Disparado</source>
        <translation>056:Sistema de extinção disparado</translation>
    </message>
    <message>
        <source>058:FUEGO 1 (Primera condición)</source>
        <translation>058:FOGO 1 (primeira condição)</translation>
    </message>
    <message>
        <source>060:Entrada Circuito Abierto</source>
        <translation>060:Entrada circuito aberto</translation>
    </message>
    <message>
        <source>061:Salida Circuito Abierto</source>
        <translation>061:Saída circuito aberto</translation>
    </message>
    <message>
        <source>062:1Entrada Cortocircuito</source>
        <translation>062:1Entrada curto-circuito</translation>
    </message>
    <message>
        <source>063:Salida Cortocircuito</source>
        <translation>063:Saída curto-circuito</translation>
    </message>
    <message>
        <source>064:Avería F.A. Externa</source>
        <translation>064:Avaria F.A. externa</translation>
    </message>
    <message>
        <source>074:Grupo Anulado</source>
        <translation>074:Grupo inibido</translation>
    </message>
    <message>
        <source>076:Módulo Pulsador Activado</source>
        <translation>076:Módulo botoneira ativado</translation>
    </message>
    <message>
        <source>078:Sirenas Activadas</source>
        <translation>078:Sirenes ativadas</translation>
    </message>
    <message>
        <source>080:Módulo activado</source>
        <translation>080:Módulo ativado</translation>
    </message>
    <message>
        <source>088:Módulo Aux Activado</source>
        <translation>088:Módulo aux ativado</translation>
    </message>
    <message>
        <source>090:Avería entrada de equipo</source>
        <translation>090:Avaria entrada de equipamento</translation>
    </message>
    <message>
        <source>135:Zona en prueba</source>
        <translation>135:Zona em teste</translation>
    </message>
    <message>
        <source>136:Zona Activada</source>
        <translation>136:Zona ativada</translation>
    </message>
    <message>
        <source>137:Zona Anulada  TODAS ENTRADAS</source>
        <translation>137:Zona inibida  TODAS AS ENTRADAS</translation>
    </message>
    <message>
        <source>138:Evacuación</source>
        <translation>138:Evacuação</translation>
    </message>
    <message>
        <source>143:Circuito abierto en Lazo</source>
        <translation>143:Circuito aberto no laço</translation>
    </message>
    <message>
        <source>145:Activac. Sirena/Relé Test</source>
        <translation>145:Ativaç. sirene/relé teste</translation>
    </message>
    <message>
        <source>147:Fallo Comunicaciones</source>
        <translation>147:Avaria comunicações</translation>
    </message>
    <message>
        <source>148:Perdida total en Lazo </source>
        <translation>148:Perda total no laço </translation>
    </message>
    <message>
        <source>149:Perdida parcial en Lazo</source>
        <translation>149:Perda parcial no laço</translation>
    </message>
    <message>
        <source>159:Sirenas Anuladas</source>
        <translation>159:Sirenes inibidas</translation>
    </message>
    <message>
        <source>161:Silencio Interno</source>
        <translation>161:Silêncio interno</translation>
    </message>
    <message>
        <source>165:Activada Salida Remota</source>
        <translation>165:Saída remota ativada</translation>
    </message>
    <message>
        <source>176:Prueba Llamada Remota</source>
        <translation>176:Teste chamada remota</translation>
    </message>
    <message>
        <source>178:Fallo Llamada remota</source>
        <translation>178:Avaria chamada remota</translation>
    </message>
    <message>
        <source>180:Habilitado Control E.Fuego</source>
        <translation>180:Controlo fogo ativado</translation>
    </message>
    <message>
        <source>181:Sirena o Relé Anulado</source>
        <translation>181:Sirene ou relé inibido</translation>
    </message>
    <message>
        <source>183:Anulado Relé Avería</source>
        <translation>183:Relé avaria inibido</translation>
    </message>
    <message>
        <source>199:Fallo Zona</source>
        <translation>199:Avaria zona</translation>
    </message>
    <message>
        <source>200:Fallo Zona</source>
        <translation>200:Avaria zona</translation>
    </message>
    <message>
        <source>265:Cortocircuito Tarjeta Lazo</source>
        <translation>265:Curto-circuito placa laço</translation>
    </message>
    <message>
        <source>277:Lazo en circuito abierto</source>
        <translation>277:Laço em circuito aberto</translation>
    </message>
    <message>
        <source>289:Fallo Alimentación</source>
        <translation>289:Avaria alimentação</translation>
    </message>
    <message>
        <source>290:Fallo Cargador Fuente</source>
        <translation>290:Avaria carregador fonte</translation>
    </message>
    <message>
        <source>291:Batería Baja</source>
        <translation>291:Bateria baixa</translation>
    </message>
    <message>
        <source>292:Avería de Baterias</source>
        <translation>292:Avaria de baterias</translation>
    </message>
    <message>
        <source>296:Activado Watchdog CPU</source>
        <translation>296:Watchdog CPU ativado</translation>
    </message>
    <message>
        <source>306:Sirena 2 Cortocircuito</source>
        <translation>306:Sirene 2 curto-circuito</translation>
    </message>
    <message>
        <source>307:Sirena 1 Cortocircuito</source>
        <translation>307:Sirene 1 curto-circuito</translation>
    </message>
    <message>
        <source>308:Sirena 2 Circuito Abierto</source>
        <translation>308:Sirene 2 circuito aberto</translation>
    </message>
    <message>
        <source>309: Sirena 1 Circuito Abierto</source>
        <translation>309: Sirene 1 circuito aberto</translation>
    </message>
    <message>
        <source>310:Sirena 2 Fallo relé</source>
        <translation>310:Sirene 2 avaria relé</translation>
    </message>
    <message>
        <source>311:Sirena 1 Fallo relé</source>
        <translation>311:Sirene 1 avaria relé</translation>
    </message>
    <message>
        <source>313: Sirena 3 Cortocircuito</source>
        <translation>313: Sirene 3 curto-circuito</translation>
    </message>
    <message>
        <source>314:Sirena 4 Cortocircuito</source>
        <translation>314:Sirene 4 curto-circuito</translation>
    </message>
    <message>
        <source>315:Sirena 3 Circuito Abierto</source>
        <translation>315:Sirene 3 circuito aberto</translation>
    </message>
    <message>
        <source>316:Sirena 4 Circuito Abierto</source>
        <translation>316:Sirene 4 circuito aberto</translation>
    </message>
    <message>
        <source>317:Sirena 3 Fallo relé</source>
        <translation>317:Sirene 3 avaria relé</translation>
    </message>
    <message>
        <source>318:Sirena 4 Fallo relé</source>
        <translation>318:Sirene 4 avaria relé</translation>
    </message>
    <message>
        <source>324:Fallo salida auxiliar 1</source>
        <translation>324:Avaria saída auxiliar 1</translation>
    </message>
    <message>
        <source>325:Fallo salida auxiliar 2</source>
        <translation>325:Avaria saída auxiliar 2</translation>
    </message>
    <message>
        <source>326:Fallo alimentación: Crowbar</source>
        <translation>326:Avaria alimentação: Crowbar</translation>
    </message>
    <message>
        <source>332:Fallo Ext. F. Alimentación</source>
        <translation>332:Avaria ext. F. alimentação</translation>
    </message>
    <message>
        <source>333:F. Ext. FA doble camino T.</source>
        <translation>333:Av. ext. FA duplo caminho T.</translation>
    </message>
    <message>
        <source>334:Baja Red aliment. AC</source>
        <translation>334:Rede alim. AC baixa</translation>
    </message>
    <message>
        <source>369:Avería Fuente Alimentación seguridad</source>
        <translation>369:Avaria fonte de alimentação segurança</translation>
    </message>
    <message>
        <source>378:Fallo externo Sistema de Extinción</source>
        <translation>378:Avaria externa sistema de extinção</translation>
    </message>
    <message>
        <source>379:Fallo ruta TX Sistema de Extinción</source>
        <translation>379:Avaria via TX sistema de extinção</translation>
    </message>
    <message>
        <source>387:Avería Aspiración</source>
        <translation>387:Avaria aspiração</translation>
    </message>
    <message>
        <source>388:Avería Flujo Aspiración</source>
        <translation>388:Avaria fluxo aspiração</translation>
    </message>
    <message>
        <source>401:Prueba con sirenas</source>
        <translation>401:Teste com sirenes</translation>
    </message>
    <message>
        <source>402:Prueba sin sirenas</source>
        <translation>402:Teste sem sirenes</translation>
    </message>
    <message>
        <source>403:Prueba automática</source>
        <translation>403:Teste automático</translation>
    </message>
    <message>
        <source>405:Avería Fuente Alimentación</source>
        <translation>405:Avaria fonte de alimentação</translation>
    </message>
    <message>
        <source>406:Avería Módulo Fuente Alimentación</source>
        <translation>406:Avaria módulo fonte de alimentação</translation>
    </message>
    <message>
        <source>407:Avería Fuente Alimentación Auxiliar</source>
        <translation>407:Avaria fonte de alimentação auxiliar</translation>
    </message>
    <message>
        <source>419:Avería cableado / ri baterías</source>
        <translation>419:Avaria cablagem / ri baterias</translation>
    </message>
    <message>
        <source>420:Fallo placa de expansión</source>
        <translation>420:Avaria placa de expansão</translation>
    </message>
    <message>
        <source>421:Fuente Auxiliar desconectada</source>
        <translation>421:Fonte auxiliar desligada</translation>
    </message>
    <message>
        <source>Valor: </source>
        <translation>Valor: </translation>
    </message>
    <message>
        <source>AL: Z</source>
        <translation>AL: Z</translation>
    </message>
    <message>
        <source>AV: Z</source>
        <translation>AV: Z</translation>
    </message>
    <message>
        <source> ALARMA</source>
        <translation> ALARME</translation>
    </message>
    <message>
        <source> FALLO</source>
        <translation> AVARIA</translation>
    </message>
    <message>
        <source> PREALARMA</source>
        <translation> PRÉ-ALARME</translation>
    </message>
    <message>
        <source> ANULADO</source>
        <translation> INIBIDO</translation>
    </message>
    <message>
        <source> EN PRUEBA</source>
        <translation> EM TESTE</translation>
    </message>
    <message>
        <source> ALIMENTACIÓN</source>
        <translation> ALIMENTAÇÃO</translation>
    </message>
    <message>
        <source> FALLO DE SISTEMA</source>
        <translation> AVARIA SISTEMA</translation>
    </message>
    <message>
        <source>SILENCIAR
ZUMBADOR</source>
        <translation>SILENCIAR
BESOURO</translation>
    </message>
    <message>
        <source>SILENCIAR/
REACTIVAR</source>
        <translation>SILENCIAR/
REATIVAR</translation>
    </message>
    <message>
        <source> PRUEBA</source>
        <translation> TESTE</translation>
    </message>
    <message>
        <source> ALARMA </source>
        <translation> ALARME </translation>
    </message>
    <message>
        <source> PREALARMA </source>
        <translation> PRÉ-ALARME </translation>
    </message>
    <message>
        <source>SILENCIAR SIRENAS </source>
        <translation>SILENCIAR SIRENES </translation>
    </message>
    <message>
        <source>ALIMENTACION </source>
        <translation>ALIMENTAÇÃO </translation>
    </message>
    <message>
        <source> FALLOS</source>
        <translation> AVARIAS</translation>
    </message>
    <message>
        <source> EVACUACIÓN</source>
        <translation> EVACUAÇÃO</translation>
    </message>
    <message>
        <source> DESHABILITADO</source>
        <translation> INIBIDO</translation>
    </message>
    <message>
        <source>SILENCIAR
REACTIVAR</source>
        <translation>SILENCIAR
REATIVAR</translation>
    </message>
    <message>
        <source>Sin alarmas</source>
        <translation>Sem alarmes</translation>
    </message>
    <message>
        <source>Sin averias</source>
        <translation>Sem avarias</translation>
    </message>
    <message>
        <source>Sin eventos</source>
        <translation>Sem eventos</translation>
    </message>
    <message>
        <source>Sirenas activadas</source>
        <translation>Sirenes ativadas</translation>
    </message>
    <message>
        <source>Bomberos</source>
        <translation>Bombeiros</translation>
    </message>
    <message>
        <source>Avería procesador</source>
        <translation>Avaria processador</translation>
    </message>
    <message>
        <source>Anulados</source>
        <translation>Inibidos</translation>
    </message>
    <message>
        <source>Avería sirenas</source>
        <translation>Avaria sirenes</translation>
    </message>
    <message>
        <source>Avería zumbador</source>
        <translation>Avaria besouro</translation>
    </message>
    <message>
        <source>Prueba</source>
        <translation>Teste</translation>
    </message>
    <message>
        <source>Reposo</source>
        <translation>Repouso</translation>
    </message>
    <message>
        <source>Compruebe la conexión a internet</source>
        <translation>Verifique a ligação à internet</translation>
    </message>
    <message>
        <source>Corto circuito en lazo</source>
        <translation>Curto-circuito no laço</translation>
    </message>
    <message>
        <source>Circuito abierto en lazo</source>
        <translation>Circuito aberto no laço</translation>
    </message>
    <message>
        <source>AVERIAS: </source>
        <translation>AVARIAS: </translation>
    </message>
    <message>
        <source>ACUSTICO </source>
        <translation>SIRENE </translation>
    </message>
    <message>
        <source>AVISO DE FUEGO</source>
        <translation>AVISO DE INCÊNDIO</translation>
    </message>
    <message>
        <source>EXTINCION</source>
        <translation>EXTINÇÃO</translation>
    </message>
    <message>
        <source>AVISO DE AVERIA</source>
        <translation>AVISO DE AVARIA</translation>
    </message>
    <message>
        <source>Avería de salida supervisada</source>
        <translation>Avaria de saída supervisionada</translation>
    </message>
    <message>
        <source>desactivado zona</source>
        <translation>zona inibida</translation>
    </message>
    <message>
        <source>Modo de prueba audible</source>
        <translation>Modo de teste audível</translation>
    </message>
    <message>
        <source>  AVER</source>
        <translation>  AVAR</translation>
    </message>
    <message>
        <source>  DESACT</source>
        <translation>  INIB</translation>
    </message>
    <message>
        <source>FUEGO: </source>
        <translation>INCÊNDIO: </translation>
    </message>
    <message>
        <source>EVACUACIÓN: </source>
        <translation>EVACUAÇÃO: </translation>
    </message>
    <message>
        <source>ALERTA: </source>
        <translation>ALERTA: </translation>
    </message>
    <message>
        <source>SEGURIDAD: </source>
        <translation>SEGURANÇA: </translation>
    </message>
    <message>
        <source>AVERÍA: </source>
        <translation>AVARIA: </translation>
    </message>
    <message>
        <source>DESACTIVACIÓN: </source>
        <translation>INIBIÇÃO: </translation>
    </message>
    <message>
        <source>ALARMA TÉCNICA: </source>
        <translation>ALARME TÉCNICO: </translation>
    </message>
    <message>
        <source>PRUEBA: </source>
        <translation>TESTE: </translation>
    </message>
    <message>
        <source>MODO DE PRUEBA</source>
        <translation>MODO DE TESTE</translation>
    </message>
    <message>
        <source>CENTRAL SYNCRO</source>
        <translation>CENTRAL SYNCRO</translation>
    </message>
    <message>
        <source>Alimentación</source>
        <translation>Alimentação</translation>
    </message>
    <message>
        <source>Prealarma</source>
        <translation>Pré-alarme</translation>
    </message>
    <message>
        <source>Ruta de fuego activada</source>
        <translation>Encam. incêndio ativo</translation>
    </message>
    <message>
        <source>En prueba</source>
        <translation>Em teste</translation>
    </message>
    <message>
        <source>Desactivación general</source>
        <translation>Inibição geral</translation>
    </message>
    <message>
        <source>Silenciar alarma</source>
        <translation>Silenciar alarme</translation>
    </message>
    <message>
        <source>Reposición</source>
        <translation>Rearme</translation>
    </message>
    <message>
        <source>FALLO/
PRUEBA</source>
        <translation>AVARIA/
TESTE</translation>
    </message>
    <message>
        <source>Zona anulada</source>
        <translation>Zona inibida</translation>
    </message>
    <message>
        <source>Zona en prueba</source>
        <translation>Zona em teste</translation>
    </message>
    <message>
        <source>Fallo tierra</source>
        <translation>Avaria de terra</translation>
    </message>
    <message>
        <source>Fallo alimentación</source>
        <translation>Avaria alimentação</translation>
    </message>
    <message>
        <source>Fallo sistema</source>
        <translation>Avaria de sistema</translation>
    </message>
    <message>
        <source>Fallo sirenas</source>
        <translation>Avaria de sirenes</translation>
    </message>
    <message>
        <source>En servicio</source>
        <translation>Em serviço</translation>
    </message>
    <message>
        <source>Zumbador silenciado</source>
        <translation>Besouro silenciado</translation>
    </message>
    <message>
        <source>AVERIA/
PRUEBA</source>
        <translation>AVARIA/
TESTE</translation>
    </message>
    <message>
        <source>Sirenas silenciadas</source>
        <translation>Sirenes silenciadas</translation>
    </message>
    <message>
        <source>Rearme</source>
        <translation>Rearme</translation>
    </message>
    <message>
        <source>FALLO</source>
        <translation>AVARIA</translation>
    </message>
    <message>
        <source>Central silenciada</source>
        <translation>Central silenciada</translation>
    </message>
    <message>
        <source>Fuera de servicio</source>
        <translation>Fora de serviço</translation>
    </message>
    <message>
        <source>Sirenas temporizadas</source>
        <translation>Sirenes temporizadas</translation>
    </message>
    <message>
        <source>Anulación</source>
        <translation>Inibição</translation>
    </message>
    <message>
        <source>Silenciar central</source>
        <translation>Silenciar central</translation>
    </message>
    <message>
        <source>Activar sirenas</source>
        <translation>Ativar sirenes</translation>
    </message>
    <message>
        <source>Empresa: </source>
        <translation>Empresa: </translation>
    </message>
    <message>
        <source>Instalador: </source>
        <translation>Instalador: </translation>
    </message>
    <message>
        <source>Identificador: </source>
        <translation>Identificador: </translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Instalador</source>
        <translation>Instalador</translation>
    </message>
    <message>
        <source>Referencia</source>
        <translation>Referência</translation>
    </message>
    <message>
        <source>Identificador</source>
        <translation>Identificador</translation>
    </message>
    <message>
        <source> TAMPER : </source>
        <translation> TAMPER : </translation>
    </message>
    <message>
        <source>Osc.</source>
        <translation>Esc.</translation>
    </message>
    <message>
        <source>Luz</source>
        <translation>Luz</translation>
    </message>
    <message>
        <source> ALIMENTACIÓN : </source>
        <translation> ALIMENTAÇÃO : </translation>
    </message>
    <message>
        <source>Insuf.</source>
        <translation>Insuf.</translation>
    </message>
    <message>
        <source>Bien</source>
        <translation>Bom</translation>
    </message>
    <message>
        <source>SALIDAS</source>
        <translation>SAÍDAS</translation>
    </message>
    <message>
        <source>Salida %1</source>
        <translation>Saída %1</translation>
    </message>
    <message>
        <source>ENTRADAS</source>
        <translation>ENTRADAS</translation>
    </message>
    <message>
        <source>Envío a la CRA</source>
        <translation>Envio à CRA</translation>
    </message>
    <message>
        <source>ESTADO GENERAL</source>
        <translation>ESTADO GERAL</translation>
    </message>
    <message>
        <source>DESACTIVADO</source>
        <translation>DESATIVADO</translation>
    </message>
    <message>
        <source>Buscando módulo</source>
        <translation>A procurar módulo</translation>
    </message>
    <message>
        <source>Buscando SIM</source>
        <translation>A procurar SIM</translation>
    </message>
    <message>
        <source>Registrándose</source>
        <translation>A registar</translation>
    </message>
    <message>
        <source>CONECTADO A LA RED</source>
        <translation>LIGADO À REDE</translation>
    </message>
    <message>
        <source>CONECTADO A INTERNET</source>
        <translation>LIGADO À INTERNET</translation>
    </message>
    <message>
        <source>CONECTADO A RECEPTORA</source>
        <translation>LIGADO À RECETORA</translation>
    </message>
    <message>
        <source>SIN CONEXIÓN A RECEPTORA</source>
        <translation>SEM LIGAÇÃO À RECETORA</translation>
    </message>
    <message>
        <source>Central no programada</source>
        <translation>Central não programada</translation>
    </message>
    <message>
        <source>desconectado</source>
        <translation>desligada</translation>
    </message>
    <message>
        <source>CONECTADA</source>
        <translation>LIGADA</translation>
    </message>
    <message>
        <source>I: </source>
        <translation>I: </translation>
    </message>
    <message>
        <source>B: </source>
        <translation>B: </translation>
    </message>
    <message>
        <source>   Cobertura:</source>
        <translation>   Cobertura:</translation>
    </message>
    <message>
        <source>Módulo GSM:  </source>
        <translation>Módulo GSM:  </translation>
    </message>
    <message>
        <source>Abierto</source>
        <translation>Aberta</translation>
    </message>
    <message>
        <source>Esperando ...</source>
        <translation>A aguardar ...</translation>
    </message>
    <message>
        <source>Conectando con BC600 </source>
        <translation>A ligar à BC600 </translation>
    </message>
    <message>
        <source>Conectado a la Central BC600</source>
        <translation>Ligado à central BC600</translation>
    </message>
    <message>
        <source>Importar el listado de zonas</source>
        <translation>Importar a lista de zonas</translation>
    </message>
    <message>
        <source>Exportar el listado de zonas</source>
        <translation>Exportar a lista de zonas</translation>
    </message>
    <message>
        <source>Importar el listado de operadoras</source>
        <translation>Importar a lista de operadoras</translation>
    </message>
    <message>
        <source>Exportar el listado de operadoras</source>
        <translation>Exportar a lista de operadoras</translation>
    </message>
    <message>
        <source>Importar el listado de eventos</source>
        <translation>Importar a lista de eventos</translation>
    </message>
    <message>
        <source>Exportar el listado de eventos</source>
        <translation>Exportar a lista de eventos</translation>
    </message>
    <message>
        <source>Listado de zonas (*.txt)</source>
        <translation>Lista de zonas (*.txt)</translation>
    </message>
    <message>
        <source>Listado de operadoras (*.txt)</source>
        <translation>Lista de operadoras (*.txt)</translation>
    </message>
    <message>
        <source>Listado de eventos (*.txt)</source>
        <translation>Lista de eventos (*.txt)</translation>
    </message>
    <message>
        <source>Error al guardar : </source>
        <translation>Erro ao guardar : </translation>
    </message>
    <message>
        <source>Una celda contiene una coma</source>
        <translation>Uma célula contém uma vírgula</translation>
    </message>
    <message>
        <source>Se borrarán todas las zonas programadas del circuito<byte value="xd" />
¿Está seguro?</source>
        <translation>Serão apagadas todas as zonas programadas do comunicador<byte value="xd" />
Tem a certeza?</translation>
    </message>
    <message>
        <source>Se borrarán todos los eventos programados del circuito<byte value="xd" />
¿Está seguro?</source>
        <translation>Serão apagados todos os eventos programados do comunicador<byte value="xd" />
Tem a certeza?</translation>
    </message>
    <message>
        <source>Se borrarán todas las operadoras del circuito<byte value="xd" />
¿Está seguro?</source>
        <translation>Serão apagadas todas as operadoras do comunicador<byte value="xd" />
Tem a certeza?</translation>
    </message>
    <message>
        <source>Borrando el listado de operadoras</source>
        <translation>A apagar a lista de operadoras</translation>
    </message>
    <message>
        <source>Este fichero no es correcto</source>
        <translation>Este ficheiro não é correto</translation>
    </message>
    <message>
        <source>No se ha podido borrar la tabla del circuito</source>
        <translation>Não foi possível apagar a tabela do comunicador</translation>
    </message>
    <message>
        <source>Un valor contiene un salto de línea: </source>
        <translation>Um valor contém uma quebra de linha: </translation>
    </message>
    <message>
        <source>Un valor contiene caracteres que no se pueden guardar: </source>
        <translation>Um valor contém caracteres que não podem ser guardados: </translation>
    </message>
    <message>
        <source>Si desea guardar una plantilla con todos los campos, pulse [Todo]<byte value="xd" />
Si desea guardar una plantilla con los campos marcados, pulse [Rojo]</source>
        <translation>Para guardar um modelo com todos os campos, prima [Tudo]<byte value="xd" />
Para guardar um modelo com os campos marcados, prima [Vermelho]</translation>
    </message>
    <message>
        <source>Rojo</source>
        <translation>Vermelho</translation>
    </message>
    <message>
        <source>Todo</source>
        <translation>Tudo</translation>
    </message>
    <message>
        <source>Crear plantilla </source>
        <translation>Criar modelo </translation>
    </message>
    <message>
        <source>Plantilla (*.pla)</source>
        <translation>Modelo (*.pla)</translation>
    </message>
    <message>
        <source>Esta plantilla ya existe, ¿desea sobreescribirla?</source>
        <translation>Este modelo já existe, deseja substituí-lo?</translation>
    </message>
    <message>
        <source>Se ha producido un error al guardar la plantilla<byte value="xd" />
<byte value="xd" />
ERROR : </source>
        <translation>Ocorreu um erro ao guardar o modelo<byte value="xd" />
<byte value="xd" />
ERRO : </translation>
    </message>
    <message>
        <source>Importar plantilla</source>
        <translation>Importar modelo</translation>
    </message>
    <message>
        <source>Se ha producido un error al cargar la plantilla<byte value="xd" />
<byte value="xd" />
ERROR : </source>
        <translation>Ocorreu um erro ao carregar o modelo<byte value="xd" />
<byte value="xd" />
ERRO : </translation>
    </message>
    <message>
        <source>El fichero es demasiado grande</source>
        <translation>O ficheiro é demasiado grande</translation>
    </message>
    <message>
        <source>El texto del fichero no se puede leer</source>
        <translation>O texto do ficheiro não pode ser lido</translation>
    </message>
    <message>
        <source>Plantilla  </source>
        <translation>Modelo  </translation>
    </message>
    <message>
        <source>    Plantilla cargada con errores    </source>
        <translation>    Modelo carregado com erros    </translation>
    </message>
    <message>
        <source>Líneas no aplicadas: </source>
        <translation>Linhas não aplicadas: </translation>
    </message>
    <message>
        <source>    Plantilla creada correctamente    </source>
        <translation>    Modelo criado corretamente    </translation>
    </message>
    <message>
        <source>    Plantilla cargada    </source>
        <translation>    Modelo carregado    </translation>
    </message>
    <message>
        <source>Esta plantilla no es correcta</source>
        <translation>Este modelo não é correto</translation>
    </message>
    <message>
        <source>El tipo de central de la plantilla y del equipo no coinciden</source>
        <translation>O tipo de central do modelo e do equipamento não coincidem</translation>
    </message>
    <message>
        <source>La lectura de la configuración no ha terminado: el equipo no responde</source>
        <translation>A leitura da configuração não terminou: o equipamento não responde</translation>
    </message>
    <message>
        <source>Tabla %1, fila %2 (%3)</source>
        <translation>Tabela %1, linha %2 (%3)</translation>
    </message>
    <message>
        <source>Se ha perdido la comunicación con el equipo durante la programación.<byte value="xd" />
</source>
        <translation>A comunicação com o equipamento perdeu-se durante a programação.<byte value="xd" />
</translation>
    </message>
    <message>
        <source>No se han podido programar estos campos:<byte value="xd" />
</source>
        <translation>Não foi possível programar estes campos:<byte value="xd" />
</translation>
    </message>
    <message>
        <source>Rechazados por el equipo:</source>
        <translation>Recusados pelo equipamento:</translation>
    </message>
    <message>
        <source>No enviados tras un rechazo en su tabla:</source>
        <translation>Não enviados após uma recusa na sua tabela:</translation>
    </message>
    <message>
        <source>El equipo no ha confirmado el valor:</source>
        <translation>O equipamento não confirmou o valor:</translation>
    </message>
    <message>
        <source>Sin respuesta del equipo:</source>
        <translation>Sem resposta do equipamento:</translation>
    </message>
    <message>
        <source><byte value="xd" />
Los campos no programados siguen marcados en rojo.</source>
        <translation><byte value="xd" />
Os campos não programados continuam marcados a vermelho.</translation>
    </message>
    <message>
        <source>Programando</source>
        <translation>A programar</translation>
    </message>
    <message>
        <source>Se borrarán los valores actuales y se restaurarán los valores de fábrica<byte value="xd" />
<byte value="xd" />
¿Está  usted de acuerdo?</source>
        <translation>Os valores atuais serão apagados e os valores de fábrica repostos<byte value="xd" />
<byte value="xd" />
Concorda?</translation>
    </message>
    <message>
        <source>Restaurando</source>
        <translation>A restaurar</translation>
    </message>
    <message>
        <source>No se han podido restaurar los valores de fábrica</source>
        <translation>Não foi possível repor os valores de fábrica</translation>
    </message>
    <message>
        <source>SISTEMA</source>
        <translation>SISTEMA</translation>
    </message>
    <message>
        <source>Fecha:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Velocidad:</source>
        <translation>Velocidade:</translation>
    </message>
    <message>
        <source>Fichero:</source>
        <translation>Ficheiro:</translation>
    </message>
    <message>
        <source>Dirección:</source>
        <translation>Endereço:</translation>
    </message>
    <message>
        <source>Importar</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Listado de zonas</source>
        <translation>Lista de zonas</translation>
    </message>
    <message>
        <source>110=Fuego</source>
        <translation>110=Fogo</translation>
    </message>
    <message>
        <source>111=Humo</source>
        <translation>111=Fumo</translation>
    </message>
    <message>
        <source>112=Combustión</source>
        <translation>112=Combustão</translation>
    </message>
    <message>
        <source>113=Detector de flujo (agua)</source>
        <translation>113=Detetor de fluxo (água)</translation>
    </message>
    <message>
        <source>114=Calor</source>
        <translation>114=Calor</translation>
    </message>
    <message>
        <source>115=Pulsador</source>
        <translation>115=Botoneira</translation>
    </message>
    <message>
        <source>116=Detector de conducto</source>
        <translation>116=Detetor de conduta</translation>
    </message>
    <message>
        <source>117=Detector de alarma</source>
        <translation>117=Detetor de alarme</translation>
    </message>
    <message>
        <source>Código Contact ID a la App</source>
        <translation>Código Contact ID para a App</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <source>Instalador:</source>
        <translation>Instalador:</translation>
    </message>
    <message>
        <source>Referencia:</source>
        <translation>Referência:</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>PIN SIM:</source>
        <translation>PIN SIM:</translation>
    </message>
    <message>
        <source>Dirección IP:</source>
        <translation>Endereço IP:</translation>
    </message>
    <message>
        <source>Puerta de enlace:</source>
        <translation>Gateway:</translation>
    </message>
    <message>
        <source>Máscara:</source>
        <translation>Máscara:</translation>
    </message>
    <message>
        <source>DNS primario:</source>
        <translation>DNS primário:</translation>
    </message>
    <message>
        <source>DNS secundario:</source>
        <translation>DNS secundário:</translation>
    </message>
    <message>
        <source>Teléfono SIM:</source>
        <translation>Telefone SIM:</translation>
    </message>
    <message>
        <source>Partes activas:</source>
        <translation>Partes ativas:</translation>
    </message>
    <message>
        <source>Contraseña SMS:</source>
        <translation>Palavra-passe SMS:</translation>
    </message>
    <message>
        <source>FRANJA HORARIA</source>
        <translation>FUSO HORÁRIO</translation>
    </message>
    <message>
        <source>Código de programación:</source>
        <translation>Código de programação:</translation>
    </message>
    <message>
        <source>Operadoras GPRS</source>
        <translation>Operadores GPRS</translation>
    </message>
    <message>
        <source>Teléfonos SMS</source>
        <translation>Telefones SMS</translation>
    </message>
    <message>
        <source>E-mails</source>
        <translation>E-mails</translation>
    </message>
    <message>
        <source>Usuarios App</source>
        <translation>Utilizadores App</translation>
    </message>
    <message>
        <source>Servidor de correo</source>
        <translation>Servidor de correio</translation>
    </message>
    <message>
        <source>Servidor SMTP:</source>
        <translation>Servidor SMTP:</translation>
    </message>
    <message>
        <source>Puerto:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Usuario:</source>
        <translation>Utilizador:</translation>
    </message>
    <message>
        <source>Contraseña:</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>Remitente:</source>
        <translation>Remetente:</translation>
    </message>
    <message>
        <source>Asunto:</source>
        <translation>Assunto:</translation>
    </message>
    <message>
        <source>Transmisión por IP</source>
        <translation>Transmissão por IP</translation>
    </message>
    <message>
        <source>Dirección IP</source>
        <translation>Endereço IP</translation>
    </message>
    <message>
        <source>Puerto</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Secundaria</source>
        <translation>Secundária</translation>
    </message>
    <message>
        <source>CRA 1</source>
        <translation>CRA 1</translation>
    </message>
    <message>
        <source>CRA 2</source>
        <translation>CRA 2</translation>
    </message>
    <message>
        <source>Abonado</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>Polling (min):</source>
        <translation>Polling (min):</translation>
    </message>
    <message>
        <source>Códigos en hexadecimal</source>
        <translation>Códigos em hexadecimal</translation>
    </message>
    <message>
        <source>Botón %1</source>
        <translation>Botão %1</translation>
    </message>
    <message>
        <source>Cargar tel.</source>
        <translation>Carregar tel.</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Usuarios de la App</source>
        <translation>Utilizadores da App</translation>
    </message>
    <message>
        <source>Cargar usuario</source>
        <translation>Carregar util.</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Teste</translation>
    </message>
    <message>
        <source>Tamper</source>
        <translation>Sabotagem</translation>
    </message>
    <message>
        <source>Pérdida de comunicaciones</source>
        <translation>Perda de comunicações</translation>
    </message>
    <message>
        <source>ERROR / RESTAURACIÓN</source>
        <translation>ERRO / RESTAURO</translation>
    </message>
    <message>
        <source>Modo pulsante</source>
        <translation>Modo pulsado</translation>
    </message>
    <message>
        <source>Salidas activadas por las entradas</source>
        <translation>Saídas ativadas pelas entradas</translation>
    </message>
    <message>
        <source>Config. hard</source>
        <translation>Config. hard</translation>
    </message>
    <message>
        <source>Config. soft</source>
        <translation>Config. soft</translation>
    </message>
    <message>
        <source>Leer</source>
        <translation>Ler</translation>
    </message>
    <message>
        <source>Programar</source>
        <translation>Programar</translation>
    </message>
    <message>
        <source><byte value="xd" />
Código de programación demasiado corto. Mínimo 4 caracteres<byte value="xd" />
</source>
        <translation><byte value="xd" />
Código de programação demasiado curto. Mínimo 4 caracteres<byte value="xd" />
</translation>
    </message>
    <message>
        <source> CODIGO DE PROGRAMACION</source>
        <translation> CÓDIGO DE PROGRAMAÇÃO</translation>
    </message>
    <message>
        <source>El circuito está protegido y no se puede acceder a su programación. Para desbloquear entre el código de programación.</source>
        <translation>O comunicador está protegido e não é possível aceder à sua programação. Para desbloquear, introduza o código de programação.</translation>
    </message>
    <message>
        <source>Entrar</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source><byte value="xd" />
Comprobando el código de acceso ... <byte value="xd" />
</source>
        <translation><byte value="xd" />
A verificar o código de acesso ... <byte value="xd" />
</translation>
    </message>
    <message>
        <source>Error de acceso a RealTime DataBase</source>
        <translation>Erro de acesso à RealTime DataBase</translation>
    </message>
    <message>
        <source>Registrar</source>
        <translation>Registar</translation>
    </message>
    <message>
        <source>Correo electrónico: </source>
        <translation>E-mail: </translation>
    </message>
    <message>
        <source>Alias: </source>
        <translation>Alias: </translation>
    </message>
    <message>
        <source>Guardar cambios</source>
        <translation>Guardar alterações</translation>
    </message>
    <message>
        <source>Clave:</source>
        <translation>Chave:</translation>
    </message>
    <message>
        <source>Se ha producido un fallo en la conexión a Internet</source>
        <translation>Ocorreu uma falha na ligação à internet</translation>
    </message>
    <message>
        <source>El campo Empresa no puede estar vacío</source>
        <translation>O campo Empresa não pode estar vazio</translation>
    </message>
    <message>
        <source>El campo Clave no puede estar vacío</source>
        <translation>O campo Chave não pode estar vazio</translation>
    </message>
    <message>
        <source>Clave demasiado corta. Mínimo 6 caracteres</source>
        <translation>Chave demasiado curta. Mínimo 6 caracteres</translation>
    </message>
    <message>
        <source>No existe esta empresa/instalador/referencia<byte value="xd" />No se pueden guardar los cambios</source>
        <translation>Esta empresa/instalador/referência não existe<byte value="xd" />Não é possível guardar as alterações</translation>
    </message>
    <message>
        <source>Clave errónea<byte value="xd" />Por favor, entre la clave correcta</source>
        <translation>Chave errada<byte value="xd" />Por favor, introduza a chave correta</translation>
    </message>
    <message>
        <source>INFORMACION</source>
        <translation>INFORMAÇÃO</translation>
    </message>
    <message>
        <source>Los cambios realizados se han guardado correctamente</source>
        <translation>As alterações foram guardadas corretamente</translation>
    </message>
    <message>
        <source>petición perdida</source>
        <translation>pedido perdido</translation>
    </message>
    <message>
        <source>Tiempo de espera agotado</source>
        <translation>Tempo de espera esgotado</translation>
    </message>
    <message>
        <source>Respuesta no válida del servidor</source>
        <translation>Resposta inválida do servidor</translation>
    </message>
    <message>
        <source>Sesión cerrada</source>
        <translation>Sessão terminada</translation>
    </message>
    <message>
        <source>Servicio en la nube no configurado (korvel.ini)</source>
        <translation>Serviço na nuvem não configurado (korvel.ini)</translation>
    </message>
    <message>
        <source>está vacío</source>
        <translation>está vazio</translation>
    </message>
    <message>
        <source>no puede contener el carácter "%1"</source>
        <translation>não pode conter o carácter "%1"</translation>
    </message>
    <message>
        <source>no puede contener caracteres de control</source>
        <translation>não pode conter caracteres de controlo</translation>
    </message>
    <message>
        <source>El nombre "%1" %2</source>
        <translation>O nome "%1" %2</translation>
    </message>
    <message>
        <source>Error de conexión con el servidor: <byte value="xd" />No se pudo resolver el nombre de servidor o su dirección<byte value="xd" />Compruebe la conexión a internet</source>
        <translation>Erro de ligação ao servidor: <byte value="xd" />Não foi possível resolver o nome ou o endereço do servidor<byte value="xd" />Verifique a ligação à internet</translation>
    </message>
    <message>
        <source>Error de conexión con el servidor: <byte value="xd" />No se pudo acceder a la base de datos<byte value="xd" />Compruebe la conexión a internet</source>
        <translation>Erro de ligação ao servidor: <byte value="xd" />Não foi possível aceder à base de dados<byte value="xd" />Verifique a ligação à internet</translation>
    </message>
    <message>
        <source>El campo Empresa no puede estar vacío<byte value="xd" />
</source>
        <translation>O campo Empresa não pode estar vazio<byte value="xd" />
</translation>
    </message>
    <message>
        <source>Hay una nueva versión disponible<byte value="xd" />
</source>
        <translation>Está disponível uma nova versão<byte value="xd" />
</translation>
    </message>
    <message>
        <source><byte value="xd" />
No se ha encontrado ningún equipo para esta empresa/instalador/referencia<byte value="xd" />
</source>
        <translation><byte value="xd" />
Não foi encontrado nenhum equipamento para esta empresa/instalador/referência<byte value="xd" />
</translation>
    </message>
    <message>
        <source><byte value="xd" />
Los datos empresa/instalador/referencia no existen en la base de datos.<byte value="xd" />
¿Desea darlos de alta?<byte value="xd" />
</source>
        <translation><byte value="xd" />
Os dados empresa/instalador/referência não existem na base de dados.<byte value="xd" />
Deseja registá-los?<byte value="xd" />
</translation>
    </message>
    <message>
        <source>EMPRESA: </source>
        <translation>EMPRESA: </translation>
    </message>
    <message>
        <source>INSTALADOR: </source>
        <translation>INSTALADOR: </translation>
    </message>
    <message>
        <source>REFERENCIA: </source>
        <translation>REFERÊNCIA: </translation>
    </message>
    <message>
        <source>BUSCAR</source>
        <translation>PROCURAR</translation>
    </message>
    <message>
        <source>Doble click para acceder al equipo o eliminarlo</source>
        <translation>Duplo clique para aceder ao equipamento ou eliminá-lo</translation>
    </message>
    <message>
        <source>INTRODUZCA LA CLAVE</source>
        <translation>INTRODUZA A CHAVE</translation>
    </message>
    <message>
        <source>ACEPTAR</source>
        <translation>ACEITAR</translation>
    </message>
    <message>
        <source>N.</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Está conectado remotamente a un equipo<byte value="xd" />
Si desea acceder a otros equipos, primero debe cerrar esta conexión</source>
        <translation>Está ligado remotamente a um equipamento<byte value="xd" />
Para aceder a outros equipamentos, primeiro deve fechar esta ligação</translation>
    </message>
    <message>
        <source><byte value="xd" />
La clave es incorrecta.<byte value="xd" />
Por favor, entre la clave<byte value="xd" />
</source>
        <translation><byte value="xd" />
A chave está incorreta.<byte value="xd" />
Por favor, introduza a chave<byte value="xd" />
</translation>
    </message>
    <message>
        <source><byte value="xd" />
No puede haber una referencia sin instalador<byte value="xd" />
Por favor, entre un instalador o borre la referencia<byte value="xd" />
</source>
        <translation><byte value="xd" />
Não pode haver uma referência sem instalador<byte value="xd" />
Por favor, introduza um instalador ou apague a referência<byte value="xd" />
</translation>
    </message>
    <message>
        <source><byte value="xd" />
Clave demasiado corta. Mínimo 6 caracteres<byte value="xd" />
</source>
        <translation><byte value="xd" />
Chave demasiado curta. Mínimo 6 caracteres<byte value="xd" />
</translation>
    </message>
    <message>
        <source>Programa no registrado<byte value="xd" />
No se puede acceder al servidor</source>
        <translation>Programa não registado<byte value="xd" />
Não é possível aceder ao servidor</translation>
    </message>
    <message>
        <source><byte value="xd" />
La clave entrada no coincide con la registrada<byte value="xd" />
Por favor, introduzca la clave correcta</source>
        <translation><byte value="xd" />
A chave introduzida não coincide com a registada<byte value="xd" />
Por favor, introduza a chave correta</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Erro: </translation>
    </message>
    <message>
        <source>Error de conexión con el servidor: <byte value="xd" /></source>
        <translation>Erro de ligação ao servidor: <byte value="xd" /></translation>
    </message>
    <message>
        <source>Hay un equipo conectado al puerto USB.<byte value="xd" />
Desconecte el puerto USB antes de conectar por internet</source>
        <translation>Há um equipamento ligado à porta USB.<byte value="xd" />
Desligue a porta USB antes de ligar pela internet</translation>
    </message>
    <message>
        <source>Este equipo no está conectado por ADSL pero sí por GPRS<byte value="xd" />
Si quiere acceder al equipo haga doble click en la casilla de GPRS</source>
        <translation>Este equipamento não está ligado por ADSL mas sim por GPRS<byte value="xd" />
Para aceder ao equipamento faça duplo clique na célula de GPRS</translation>
    </message>
    <message>
        <source>Este equipo no está conectado por GPRS pero sí por ADSL<byte value="xd" />
Si quiere acceder al equipo haga doble click en la casilla de ADSL</source>
        <translation>Este equipamento não está ligado por GPRS mas sim por ADSL<byte value="xd" />
Para aceder ao equipamento faça duplo clique na célula de ADSL</translation>
    </message>
    <message>
        <source>¿Está seguro que quiere eliminar el equipo %1 ?</source>
        <translation>Tem a certeza de que quer eliminar o equipamento %1 ?</translation>
    </message>
    <message>
        <source>
Último dato recibido: 	</source>
        <translation>
Último dado recebido: 	</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Coordenadas del equipo&lt;/h2&gt; </source>
        <translation>&lt;h2&gt;Coordenadas do equipamento&lt;/h2&gt; </translation>
    </message>
    <message>
        <source>Coordenadas:</source>
        <translation>Coordenadas:</translation>
    </message>
    <message>
        <source>INFO GPS</source>
        <translation>INFO GPS</translation>
    </message>
    <message>
        <source>No se dispone de las coordenadas del equipo</source>
        <translation>As coordenadas do equipamento não estão disponíveis</translation>
    </message>
    <message>
        <source>Las coordenadas del equipo no son válidas: </source>
        <translation>As coordenadas do equipamento não são válidas: </translation>
    </message>
    <message>
        <source>No se puede mostrar el mapa: </source>
        <translation>Não é possível mostrar o mapa: </translation>
    </message>
    <message>
        <source>¡ ERROR !<byte value="xd" />Error de conexión con el servidor: <byte value="xd" />Compruebe la conexión a internet</source>
        <translation>ERRO !<byte value="xd" />Erro de ligação ao servidor: <byte value="xd" />Verifique a ligação à internet</translation>
    </message>
    <message>
        <source>Para acceder remotamente al circuito es necesario tenerlo identificando con el nombre de empresa y el instalador correctos</source>
        <translation>Para aceder remotamente ao equipamento é necessário identificá-lo com o nome de empresa e o instalador corretos</translation>
    </message>
    <message>
        <source>¡ ERROR !<byte value="xd" /></source>
        <translation>ERRO !<byte value="xd" /></translation>
    </message>
    <message>
        <source>Formulario de registro</source>
        <translation>Formulário de registo</translation>
    </message>
    <message>
        <source>CORREO ELECTRONICO:</source>
        <translation>E-MAIL:</translation>
    </message>
    <message>
        <source>CONTRASEÑA: </source>
        <translation>PALAVRA-PASSE: </translation>
    </message>
    <message>
        <source>ALIAS: </source>
        <translation>ALIAS: </translation>
    </message>
    <message>
        <source>CLAVE:</source>
        <translation>CHAVE:</translation>
    </message>
    <message>
        <source>Nuevo usuario</source>
        <translation>Novo utilizador</translation>
    </message>
    <message>
        <source>(*) Campos obligatorios</source>
        <translation>(*) Campos obrigatórios</translation>
    </message>
    <message>
        <source>Iniciar sesión</source>
        <translation>Iniciar sessão</translation>
    </message>
    <message>
        <source>&lt;a href="#"&gt;¿Olvidó la contraseña?&lt;/a&gt;</source>
        <translation>&lt;a href="#"&gt;Esqueceu a palavra-passe?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>¡ ATENCION !<byte value="xd" />Para pedir la contraseña debe entrar el Correo electrónico<byte value="xd" /></source>
        <translation>ATENÇÃO !<byte value="xd" />Para pedir a palavra-passe deve introduzir o e-mail<byte value="xd" /></translation>
    </message>
    <message>
        <source>¡ ATENCION !<byte value="xd" />Se ha enviado un mensaje a %1 para restablecer la contraseña</source>
        <translation>ATENÇÃO !<byte value="xd" />Foi enviada uma mensagem para %1 para repor a palavra-passe</translation>
    </message>
    <message>
        <source>¡ ERROR !<byte value="xd" />No se podido enviar un mensaje a %1 para restablecer la contraseña</source>
        <translation>ERRO !<byte value="xd" />Não foi possível enviar uma mensagem para %1 para repor a palavra-passe</translation>
    </message>
    <message>
        <source>¡ ATENCION !<byte value="xd" />Se ha enviado un mensaje a %1 para su verificación<byte value="xd" />Siga las instrucciones que se indican, y después vuelva a pulsar "Nuevo Usuario"<byte value="xd" /><byte value="xd" />¡ IMPORTANTE !<byte value="xd" />Si abandona esta pantalla antes de verificar el correo, se perderán los datos introducidos</source>
        <translation>ATENÇÃO !<byte value="xd" />Foi enviada uma mensagem para %1 para a sua verificação<byte value="xd" />Siga as instruções indicadas e depois volte a premir "Novo utilizador"<byte value="xd" /><byte value="xd" />IMPORTANTE !<byte value="xd" />Se sair deste ecrã antes de verificar o e-mail, os dados introduzidos serão perdidos</translation>
    </message>
    <message>
        <source>El campo Correo electrónico no puede estar vacío</source>
        <translation>O campo E-mail não pode estar vazio</translation>
    </message>
    <message>
        <source>El campo Contraseña no puede estar vacío</source>
        <translation>O campo Palavra-passe não pode estar vazio</translation>
    </message>
    <message>
        <source>Contraseña demasiado corta. Mínimo 6 caracteres</source>
        <translation>Palavra-passe demasiado curta. Mínimo 6 caracteres</translation>
    </message>
    <message>
        <source>¡ ATENCION !<byte value="xd" />Usuario no registrado<byte value="xd" /> Si desea registrarlo pulse en "Nuevo usuario"</source>
        <translation>ATENÇÃO !<byte value="xd" />Utilizador não registado<byte value="xd" /> Para o registar prima "Novo utilizador"</translation>
    </message>
    <message>
        <source>Faltan datos<byte value="xd" />Pulse "Nuevo usuario" para completar el registro</source>
        <translation>Faltam dados<byte value="xd" />Prima "Novo utilizador" para completar o registo</translation>
    </message>
    <message>
        <source>No puede haber una referencia sin instalador<byte value="xd" />Por favor, entre un instalador o borre la referencia</source>
        <translation>Não pode haver uma referência sem instalador<byte value="xd" />Por favor, introduza um instalador ou apague a referência</translation>
    </message>
    <message>
        <source>¡ ERROR !<byte value="xd" />El campo Clave no coincide con el de la base de datos<byte value="xd" />Por favor, introduzca la clave correcta</source>
        <translation>ERRO !<byte value="xd" />O campo Chave não coincide com o da base de dados<byte value="xd" />Por favor, introduza a chave correta</translation>
    </message>
    <message>
        <source>La empresa, el instalador o la referencia no coinciden con los de este usuario.<byte value="xd" />Por favor, introduzca los datos correctos o registre un nuevo usuario</source>
        <translation>A empresa, o instalador ou a referência não coincidem com os deste utilizador.<byte value="xd" />Por favor, introduza os dados corretos ou registe um novo utilizador</translation>
    </message>
    <message>
        <source>Empresa no dada de alta<byte value="xd" />Por favor, introduzca los datos que faltan</source>
        <translation>Empresa não registada<byte value="xd" />Por favor, introduza os dados em falta</translation>
    </message>
    <message>
        <source>Correo electrónico no registrado.<byte value="xd" />Por favor, entre los datos solicitados.</source>
        <translation>E-mail não registado.<byte value="xd" />Por favor, introduza os dados pedidos.</translation>
    </message>
    <message>
        <source>Correo electrónico no verificado.<byte value="xd" />Siga las instrucciones recibidas en su correo para realizar la verificación<byte value="xd" />Y después vuelva a pulsar "Nuevo Usuario"<byte value="xd" /><byte value="xd" />¡ IMPORTANTE !<byte value="xd" />Si abandona antes de verificar el correo, se perderán los datos introducidos</source>
        <translation>E-mail não verificado.<byte value="xd" />Siga as instruções recebidas no seu e-mail para realizar a verificação<byte value="xd" />E depois volte a premir "Novo utilizador"<byte value="xd" /><byte value="xd" />IMPORTANTE !<byte value="xd" />Se sair antes de verificar o e-mail, os dados introduzidos serão perdidos</translation>
    </message>
    <message>
        <source>Correo electrónico incorrecto.<byte value="xd" />Por favor, asegúrese de entrar un correo válido.</source>
        <translation>E-mail incorreto.<byte value="xd" />Por favor, certifique-se de que introduz um e-mail válido.</translation>
    </message>
    <message>
        <source>Contraseña inválida.<byte value="xd" />Por favor, introduzca la contraseña correcta.</source>
        <translation>Palavra-passe inválida.<byte value="xd" />Por favor, introduza a palavra-passe correta.</translation>
    </message>
    <message>
        <source>Demasiados intentos de cambio fallidos.<byte value="xd" />Espere un momento y vuelva a intentarlo.</source>
        <translation>Demasiadas tentativas falhadas.<byte value="xd" />Aguarde um momento e tente novamente.</translation>
    </message>
    <message>
        <source>No se puede acceder ya que este usuario está inhabilitado</source>
        <translation>Não é possível aceder porque este utilizador está desativado</translation>
    </message>
    <message>
        <source>No puede acceder al programa porque no es instalador</source>
        <translation>Não pode aceder ao programa porque não é instalador</translation>
    </message>
    <message>
        <source>Error Time Out -&gt; trama: </source>
        <translation>Erro Time Out -&gt; trama: </translation>
    </message>
    <message>
        <source>Error en el inicio de la trama: </source>
        <translation>Erro no início da trama: </translation>
    </message>
    <message>
        <source>Error al final de la trama: </source>
        <translation>Erro no fim da trama: </translation>
    </message>
    <message>
        <source>Error CRC de la trama: </source>
        <translation>Erro CRC da trama: </translation>
    </message>
    <message>
        <source>No se ha encontrado ninguna actualización</source>
        <translation>Não foi encontrada nenhuma atualização</translation>
    </message>
    <message>
        <source>No se ha podido establecer la comunicación con el servidor<byte value="xd" />
</source>
        <translation>Não foi possível estabelecer a comunicação com o servidor<byte value="xd" />
</translation>
    </message>
    <message>
        <source>Error en la conexión TCP: <byte value="xd" />
</source>
        <translation>Erro na ligação TCP: <byte value="xd" />
</translation>
    </message>
    <message>
        <source>No se ha podido establecer la comunicación con el servidor de actualizaciones<byte value="xd" />
Compruebe que el puerto del PC esté abierto para recibir datos</source>
        <translation>Não foi possível estabelecer a comunicação com o servidor de atualizações<byte value="xd" />
Verifique se a porta do PC está aberta para receber dados</translation>
    </message>
    <message>
        <source>Error de conexión con el servidor de actualizaciones: </source>
        <translation>Erro de ligação ao servidor de atualizações: </translation>
    </message>
    <message>
        <source>Se ha perdido la comunicación con el servidor de Actualizaciones</source>
        <translation>Perdeu-se a comunicação com o servidor de atualizações</translation>
    </message>
    <message>
        <source>Error de conexión con el servidor de actualizaciones: <byte value="xd" />
</source>
        <translation>Erro de ligação ao servidor de atualizações: <byte value="xd" />
</translation>
    </message>
    <message>
        <source>Servidor de actualizaciones no configurado</source>
        <translation>Servidor de atualizações não configurado</translation>
    </message>
    <message>
        <source>ACTUALIZACION</source>
        <translation>ATUALIZAÇÃO</translation>
    </message>
    <message>
        <source>La información recibida del servidor de actualizaciones es incorrecta<byte value="xd" />
Se cierra la conexión</source>
        <translation>A informação recebida do servidor de atualizações está incorreta<byte value="xd" />
A ligação é fechada</translation>
    </message>
    <message>
        <source>No se ha podido conectar a internet</source>
        <translation>Não foi possível ligar à internet</translation>
    </message>
    <message>
        <source>ERROR EN LA ACTUALIZACION</source>
        <translation>ERRO NA ATUALIZAÇÃO</translation>
    </message>
    <message>
        <source> No hay una nueva actualización</source>
        <translation> Não há uma nova atualização</translation>
    </message>
    <message>
        <source>Los datos recibidos para la actualización son incorrectos</source>
        <translation>Os dados recebidos para a atualização estão incorretos</translation>
    </message>
    <message>
        <source>ACTUALIZACION DEL KORVEL: ERROR GRAVE</source>
        <translation>ATUALIZAÇÃO DO KORVEL: ERRO GRAVE</translation>
    </message>
    <message>
        <source>Envío ... (Bloque %1 / %2)</source>
        <translation>Envio ... (Bloco %1 / %2)</translation>
    </message>
    <message>
        <source> Iniciando la actualización ...</source>
        <translation> A iniciar a atualização ...</translation>
    </message>
    <message>
        <source>Petición bloque %1 / %2</source>
        <translation>Pedido bloco %1 / %2</translation>
    </message>
    <message>
        <source><byte value="xd" />
Korvel actualizado a la versión </source>
        <translation><byte value="xd" />
Korvel atualizado para a versão </translation>
    </message>
    <message>
        <source>ACTUALIZACION DEL KORVEL: FALLO DE CRC</source>
        <translation>ATUALIZAÇÃO DO KORVEL: FALHA DE CRC</translation>
    </message>
    <message>
        <source>VERSION</source>
        <translation>VERSÃO</translation>
    </message>
    <message>
        <source>DESCARGAR</source>
        <translation>TRANSFERIR</translation>
    </message>
    <message>
        <source>Versiones a actualizar:</source>
        <translation>Versões a atualizar:</translation>
    </message>
    <message>
        <source>Buscar nuevas versiones a actualizar</source>
        <translation>Procurar novas versões a atualizar</translation>
    </message>
    <message>
        <source>Ver</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Está conectado remotamente a un equipo<byte value="xd" />
Antes de cambiar el idioma debe cerrar esta conexión</source>
        <translation>Está ligado remotamente a um equipamento<byte value="xd" />
Antes de mudar o idioma deve fechar esta ligação</translation>
    </message>
    <message>
        <source>Respuesta demasiado grande</source>
        <translation>Resposta demasiado grande</translation>
    </message>
<message>
        <source>Los textos de los eventos se leen
de la cuenta en la nube: inicie sesión</source>
        <translation>Os textos dos eventos são lidos
da conta na nuvem: inicie sessão</translation>
    </message>
<message>
        <source>E/S</source>
        <translation>E/S</translation>
    </message>
    <message>
        <source>Protección de datos</source>
        <translation>Proteção de dados</translation>
    </message>
    <message>
        <source>Este programa guarda en este ordenador, en sus ajustes locales, el correo electrónico de su cuenta y su contraseña cifrada, para iniciar la sesión al arrancar; "Cerrar sesión" los borra.</source>
        <translation>Este programa guarda neste computador, nas suas definições locais, o e-mail da sua conta e a sua palavra-passe cifrada, para iniciar a sessão no arranque; "Terminar sessão" apaga-os.</translation>
    </message>
    <message>
        <source>En la nube del programa se guardan su alias, su empresa, su instalador y su referencia, y el registro de las acciones hechas con los equipos (quién, cuándo y qué), que su empresa puede consultar.</source>
        <translation>A nuvem do programa guarda o seu alias, a sua empresa, o seu instalador e a sua referência, e o registo das ações feitas nos comunicadores (quem, quando e o quê), que a sua empresa pode consultar.</translation>
    </message>
    <message>
        <source>El servicio en la nube no está configurado:<byte value="xd" />
indique CloudAuthUrl, CloudTokenUrl, CloudDatabaseUrl y CloudApiKey en korvel.ini</source>
        <translation>O serviço na nuvem não está configurado:<byte value="xd" />
indique CloudAuthUrl, CloudTokenUrl, CloudDatabaseUrl e CloudApiKey em korvel.ini</translation>
    </message>
    <message>
        <source>El servidor de actualizaciones no está configurado:<byte value="xd" />
indique UpdateServerHost, UpdateServerPort y UpdateLinkKey en korvel.ini</source>
        <translation>O servidor de atualizações não está configurado:<byte value="xd" />
indique UpdateServerHost, UpdateServerPort e UpdateLinkKey em korvel.ini</translation>
    </message>
</context>
</TS>
