// The pages of the mobile site, by the first word of their fragment.
'use strict';

const hero = (title, line, color) => html`<div class="hero ${color}"><h1>${title}</h1><p>${line}</p></div>`;
const button = (id, href, text, look) => html`<a id="${id}" class="button ${look}" href="${href}">${text}</a>`;
const commandButton = (name, text, look) => button(name, command(name), text, look);
const list = rows => rows.length ? html`<div class="list">${rows}</div>` : html`<p class="empty">暂无数据</p>`;
const card = sections =>
    html`<section class="card">${sections.map(([title, text]) => html`<h2>${title}</h2><p>${text}</p>`)}</section>`;

/** A row of a list; a link when it has an address. */
function row({ id, href, tile, color, title, line, note, figure, dot }) {
    const content = html`${tile && html`<span class="tile ${color}">${tile}</span>`}
        <span class="text">${title}${line && html`<small>${line}</small>`}</span>
        ${note && html`<small>${note}</small>`}${figure && html`<span class="figure">${figure}</span>`}
        ${dot && html`<span id="${dot}" class="dot" hidden></span>`}`;
    return href ? html`<a id="${id}" class="row" href="${href}">${content}</a>` : html`<div class="row">${content}</div>`;
}

pages.missing = { title: 'Corvenna', body: () => html`<p class="empty">页面不存在</p>` };

// Discovery

const articles = {
    holiday: ['关于节假日期间提现到账时间的公告', '节假日期间充值与投资照常进行。受银行清算安排影响，假期内提交的提现将顺延至节后第一个工作日到账，请提前做好资金安排。'],
    custody: ['银行存管系统升级完成', '存管系统已完成升级，充值与提现的处理速度进一步提升。您的账户与资金不受影响，无需任何操作。'],
    quarter: ['平台季度运营报告', '本季度平台成交额稳步增长，到期项目全部按时兑付。小微企业经营贷与供应链保理仍是主要的资产类别。'],
    year: ['平台年度运营报告', '过去一年，平台服务小微企业一千二百余家，并完成了风控体系与客户服务的全面升级。'],
    spread: ['理财课堂：如何分散投资', '把资金分配到不同期限、不同行业的项目中，既能降低单一项目带来的风险，也能让回款更加均匀。'],
    download: ['下载新版Corvenna', '这里是沙盒的下载页，没有可供安装的文件。'],
    upkeep: ['系统维护通知', '平台于每周日凌晨2:00至3:00进行例行维护，期间部分功能可能短暂不可用。'],
};
const articleRows = names => list(names.map(name => row({ id: name, href: '#/article/' + name, title: articles[name][0] })));

pages.article = {
    title: '详情',
    body(_, name) {
        const [title, text] = Object.hasOwn(articles, name) ? articles[name] : ['文章不存在', ''];
        return html`<section class="card"><h1>${title}</h1><p>${text}</p></section>`;
    },
};

pages.foundApp = {
    title: '发现',
    body: () => html`
        <a id="activity" class="hero" href="#/activity/1"><h1>投资加息季</h1><p>活动项目额外加息1%，点击查看</p></a>
        ${list([
            row({ id: 'investor', href: '#/investor', tile: '投', color: 'blue', title: '投资者关系', note: '报告与公告', dot: 'discovery_investor' }),
            row({ id: 'insurance', href: '#/insurance', tile: '保', color: 'green', title: '安全保障' }),
        ])}
        ${list([
            row({ id: 'newbie', href: '#/newbie', tile: '新', color: 'red', title: '新手专享', note: '注册送体验金' }),
            row({ id: 'goRecommend', href: command('goRecommend'), tile: '邀', title: '邀请好友' }),
            row({ id: 'fenxiang', href: command('fenxiang'), tile: '享', color: 'green', title: '分享Corvenna' }),
        ])}
        ${list([row({ id: 'commands', href: '#/commands', tile: '捷', color: 'blue', title: '快捷入口' })])}`,
};

const investorSections = [
    ['investList', 'report', '运营报告', '报', () => articleRows(['quarter', 'year'])],
    ['notice', 'notice', '平台公告', '告', () => articleRows(['holiday', 'custody'])],
    ['newInfo', 'information', '最新资讯', '讯', () => articleRows(['spread'])],
    ['sysNotice', 'sysnotify', '系统通知', '知', () => articleRows(['upkeep'])],
    ['optdata', 'optdata', '运营数据', '数', () => list([
        row({ title: '累计成交金额', figure: '36.8亿元' }),
        row({ title: '为用户赚取收益', figure: '1.52亿元' }),
        row({ title: '注册用户', figure: '862,410人' }),
    ])],
];

pages.investor = {
    title: '投资者关系',
    body: () => list(investorSections.map(([id, type, title, tile]) =>
        row({ id, href: '#/' + id, tile, color: 'blue', title, dot: 'discovery_investor_relations_' + type }))),
    opened: () => showOrhideIcon('discovery_investor', 'hide'),
};
for (const [id, type, title, , body] of investorSections)
    pages[id] = { title, body, opened: () => showOrhideIcon('discovery_investor_relations_' + type, 'hide') };

const shareText = 'Corvenna投资加息季，活动项目额外加息1%';
const shareLink = () =>
    command('toNewShare', [
        '投资加息季', shareText, location.origin, location.origin + '/pictures/share.png',
    ].map(piece => 'content=' + piece).join('&'));

pages.activity = {
    title: '投资加息季',
    body: () => html`${hero('投资加息季', '活动项目额外加息1%')}
        ${card([
            ['活动内容', '投资带有“加息季”标识的项目，在项目利率之外再享平台奖励利率。'],
            ['奖励发放', '奖励收益随每期回款一并发放，可与红包或加息券同时使用。'],
        ])}
        ${button('goDetail', command('goDetail=2003'), '查看加息项目')}
        ${button('toNewShare', shareLink(), '分享给好友', 'plain')}`,
};

pages.commands = {
    title: '快捷入口',
    body: () => list([
        ['goDetail', '推荐项目', command('goDetail=2001')],
        ['plist', '项目列表'],
        ['chongzhi', '充值'],
        ['goAccount', '我的账户'],
        ['goFinanceRecord', '我的投资'],
        ['rewardHistory', '红包流水'],
        ['goUserSetting', '个人中心'],
        ['goRecommend', '邀请好友'],
        ['goLuckDraw', '登录'],
        ['goRegister', '注册'],
        ['goNewGuest', '新手指引'],
        ['fenxiang', '分享Corvenna'],
        ['toShare', '分享文字', command('toShare', 'content=' + shareText)],
        ['toNewShare', '分享活动', shareLink()],
        ['weibo', '分享到微博', command('weibo', 'content=' + shareText)],
        ['weixin', '分享到微信', command('weixin', 'content=' + shareText)],
        ['alertTitle', '更改标题', command('alertTitle', 'parameter=我的红包&parameter=true')],
        ['showError', '显示提示', command('showError', 'parameter=活动尚未开始')],
        ['goWebback', '关闭页面'],
    ].map(([id, title, href]) => row({ id, title, href: href || command(id) }))),
};

// Guides and rules

pages.newbie = {
    title: '新手专享',
    body: () => html`${hero('新手专享12%', '注册即送8888元体验金', 'red')}
        ${list([
            row({ id: 'goRegister', href: command('goRegister'), tile: '1', color: 'red', title: '注册账户', line: '领取体验金，收益可提取' }),
            row({ id: 'chongzhi', href: command('chongzhi'), tile: '2', color: 'red', title: '绑卡充值', line: '充值成功后自动完成实名认证' }),
            row({ id: 'goDetail', href: command('goDetail=2002'), tile: '3', color: 'red', title: '投资新手项目', line: '15天期限，每人限投一次' }),
        ])}
        ${commandButton('plist', '查看全部项目')}
        ${commandButton('goNewGuest', '新手指引', 'plain')}`,
};

pages.insurance = {
    title: '安全保障',
    body: () => html`${hero('多重安全保障', '账户资金安全由Halvenor全额承保', 'blue')}
        ${card([
            ['银行存管', '用户资金由银行独立存管，与平台自有资金完全隔离。'],
            ['担保代偿', '担保机构对项目本息提供连带责任保证，借款人逾期时代为清偿。'],
            ['风险备付金', '平台从每笔借款中计提备付金，用于逾期项目的先行垫付。'],
            ['账户保险', '因账户被盗造成的资金损失，由保险公司按约定赔付。'],
        ])}`,
};

pages.tyjSqa = {
    title: '体验金',
    body: () => card([
        ['什么是体验金？', '体验金是平台赠送的虚拟本金，可以产生真实的收益，但本金不能提现。'],
        ['如何获得体验金？', '注册成功即可获得，邀请好友或参加平台活动还能获得更多。'],
        ['收益如何提取？', '在“体验金”页面提取收益，收益将转入可用余额，可用于投资或提现。'],
    ]),
};

pages.sameCardRule = {
    title: '同卡进出',
    body: () => card([
        ['什么是同卡进出？', '通过哪张银行卡充值的资金，只能提现回这张卡。即使账户被盗，资金也无法转入他人的卡。'],
        ['提现多久到账？', '工作日提交的申请通常在下一个工作日到账，节假日顺延。'],
        ['银行卡丢失怎么办？', '请联系客服，核实身份后即可更换。'],
    ]),
};

// The account

let rechargeToken;

async function recharge(event) {
    event.preventDefault();
    if (byId('submit').disabled)
        return;
    const form = new URLSearchParams(new FormData(event.target));
    form.set('token', rechargeToken);
    byId('submit').disabled = true;
    const answer = await ask('recharge', form);
    if (!event.target.isConnected)
        return;
    if (answer.boolen) {
        draw('充值', html`<div id="success" class="empty"><div class="tick">✓</div><h1>充值成功</h1>
            可用余额 <span id="balance" class="figure">${answer.data.balance}</span> 元</div>
            ${commandButton('goWebback', '完成')}`);
    } else {
        byId('error').textContent = answer.message;
        byId('submit').disabled = false;
    }
}

const field = (id, label, hint, mode) => html`<label class="row"><span class="label">${label}</span>
    <input id="${id}" name="${id}" placeholder="${hint}" inputmode="${mode}" autocomplete="off"></label>`;

pages.addBank = pages.submitPay = {
    title: '充值',
    needsAccount: true,
    body: account => html`<form id="form">
        <div class="hero"><p>可用余额(元)</p><h1 id="balance">${account.balance}</h1></div>
        ${!account.isVerified && list([
            field('realName', '姓名', '请输入真实姓名', 'text'),
            field('identityNo', '身份证', '请输入18位身份证号', 'text'),
        ])}
        ${list(account.card ? [row({ tile: '卡', color: 'blue', title: account.card, note: '快捷支付' })] : [
            html`<label class="row"><span class="label">银行</span><select id="bank" name="bank">
                ${account.banks.map(bank => html`<option value="${bank.code}">${bank.name}</option>`)}</select></label>`,
            field('cardNo', '卡号', '请输入本人储蓄卡卡号', 'numeric'),
        ])}
        ${list([field('amount', '金额(元)', '请输入充值金额', 'decimal')])}
        <p id="error" class="error" role="alert"></p>
        <button id="submit" class="button">确认充值</button>
        <p class="note">充值免手续费，实时到账。<a id="payBankList" href="#/payBankList">查看银行限额</a></p></form>`,
    opened() {
        rechargeToken = crypto.getRandomValues(new Uint32Array(4)).join('-');
        byId('form').onsubmit = recharge;
    },
};

pages.payBankList = {
    title: '银行限额',
    needsAccount: true,
    body: account => list(account.banks.map(bank => row({ title: bank.name, note: `单笔限额${bank.limit / 10000}万元` }))),
};

const ledgerKinds = { recharge: 1, withdrawal: 4 };

pages.moneyRecord = {
    title: type => type === '51' ? '提现明细' : '充值明细',
    needsAccount: true,
    body: (account, type) => list(account.ledger
        .filter(entry => entry.kind === (type === '51' ? ledgerKinds.withdrawal : ledgerKinds.recharge))
        .map(entry => row({ title: entry.remark, line: entry.time, figure: entry.amount.replace(/^\d/, '+$&') }))),
};

const rewardKinds = [
    { id: 'bonus', kind: 1, title: '我的红包', tile: '红', color: 'red' },
    { id: 'reduceTicket', kind: 2, title: '我的满减券', tile: '减' },
    { id: 'rateTicket', kind: 3, title: '我的加息券', tile: '息', color: 'blue' },
];
const rewardKind = id => rewardKinds.find(kind => kind.id === id);

const coupon = reward => html`<div class="coupon ${!reward.isUsable && 'spent'}"><b>${reward.value}</b>
    <div>${reward.name}<small>投资满${reward.threshold}元可用</small><small>${reward.expires}过期</small></div>
    <small>${reward.state}</small></div>`;

pages.myReward = {
    title: id => rewardKind(id)?.title || '我的奖励',
    needsAccount: true,
    body({ rewards }, id) {
        const ofKind = ({ kind }) => rewards.filter(reward => reward.kind === kind);
        const usable = some => some.filter(reward => reward.isUsable).length;
        if (rewardKind(id))
            return ofKind(rewardKind(id)).length ? ofKind(rewardKind(id)).map(coupon) : list([]);
        return html`<div class="hero"><p>可用奖励(个)</p><h1 id="usable">${String(usable(rewards))}</h1></div>
            ${list(rewardKinds.map(kind => row({ ...kind, href: '#/myReward/' + kind.id, note: usable(ofKind(kind)) + '个可用' })))}
            ${list([
                row({ id: 'rewardHistory', href: command('rewardHistory'), title: '历史流水记录' }),
                row({ id: 'goFinanceRecord', href: command('goFinanceRecord'), title: '我的投资' }),
            ])}
            ${commandButton('plist', '去投资')}`;
    },
};

pages.inviteList = {
    title: '我的推荐',
    needsAccount: true,
    body: ({ invited }) => html`<div class="hero"><p>已邀请好友(人)</p><h1>${String(invited.length)}</h1></div>
        ${list(invited.map(friend => row({ title: friend.mobile, note: friend.hasInvested ? '已投资' : '未投资' })))}`,
};
